#pragma once
// Puts the journey map into the scene as the "journey" screen the menu's
// journey card opens, below the popups, with its nodes bound to the journey
// mode's play request. Built after the play modes and the popups.
#include "app/GameContext.h"

namespace app {

class JourneyMapAssembly {
public:
    static void Build(GameContext& context);
};

}  // namespace app
