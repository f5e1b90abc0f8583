#pragma once
// Puts into the scene screens, popups, the back key, the main menu, the settings popup, the language list,
// localization and themes. Owned by that subsystem's engineers: the composition root calls Build once, in a
// fixed order, and never reaches inside.
#include "app/GameContext.h"

namespace app {

class FrontEndAssembly {
public:
    static void Build(GameContext& context);
};

}  // namespace app
