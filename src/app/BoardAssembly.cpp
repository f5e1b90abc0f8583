#include "app/BoardAssembly.h"

namespace app {

// The board fills this in: the board, number pad, selection and animations
// on the game screen, ScriptTargets::cell and ::digitKey (or objects named
// as in ScriptPaths), and the state field GameStateReport::SELECTED.
void BoardAssembly::Build(GameContext& /*context*/) {}

}  // namespace app
