#pragma once
// Puts into the scene the level record holder, the level catalogue and the play modes.
// Owned by that subsystem's engineers: the composition root calls Build once,
// in a fixed order, and never reaches inside.
#include "app/GameContext.h"

namespace app {

class PlayAssembly {
public:
    static void Build(GameContext& context);
};

}  // namespace app
