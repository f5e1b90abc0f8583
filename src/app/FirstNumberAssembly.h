#pragma once
// Puts first-number input into the scene and binds it: the pad's presses and
// releases, the player's taps of cells, every new game, and the settings
// popup that turns it on and off. Adds the `lockedDigit` field to the state
// line. Built after the board.
#include "app/GameContext.h"

namespace app {

class FirstNumberAssembly {
public:
    static constexpr const char* LOCKED_DIGIT = "lockedDigit";  // the locked digit, or null

    static void Build(GameContext& context);
};

}  // namespace app
