#pragma once
// Binds the explore mode to its screen and to the menu's explore card: the card names
// today's variant, the screen shows today's puzzle and starts or continues it, and each
// time the screen or the menu shows, the day is checked again. Built after the play
// systems and the board.
#include "app/GameContext.h"

namespace app {

class ExploreAssembly {
public:
    static void Build(GameContext& context);
};

}  // namespace app
