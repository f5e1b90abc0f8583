#pragma once
// Puts into the scene the shared assets' services and their lifecycle runner: the save-on-pause hook, the
// preference facade, the cached lookup by path and the runner of the persisted settings. Owned by that
// subsystem's engineers: the composition root calls Build once, in a fixed order, and never reaches inside.
#include "app/GameContext.h"

namespace app {

class SharedDataAssembly {
public:
    static void Build(GameContext& context);
};

}  // namespace app
