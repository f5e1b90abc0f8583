#include "app/FrontEndAssembly.h"

namespace app {

// The front end fills this in: the screen and popup containers under
// context.canvas, the main menu, the settings popup and the language list,
// and the state fields they answer (GameStateReport::SCREEN, POPUPS,
// LANGUAGE, THEME).
void FrontEndAssembly::Build(GameContext& /*context*/) {}

}  // namespace app
