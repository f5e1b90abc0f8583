#pragma once
// The state fields the composition root can answer by itself, from what any
// game of ours has: the screen and popup containers found in the scene, the
// playing-mode and level holders and the language and theme settings. An
// assembly that knows better replaces a field with its own provider; a piece
// that is not there (yet) answers null.
#include "app/GameContext.h"

namespace app {

class StateProviders {
public:
    static void Install(GameContext& context);
};

}  // namespace app
