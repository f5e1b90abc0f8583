#include "app/PlayAssembly.h"

namespace app {

// The play modes fill this in: the level catalogue, GameModeFactory and each
// play mode, a PlayRequestRouter route per mode (the request its own button
// raises), and the state fields GameStateReport::GAME_MODE and LEVEL.
void PlayAssembly::Build(GameContext& /*context*/) {}

}  // namespace app
