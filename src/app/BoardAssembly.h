#pragma once
// Puts into the scene the game screen's board, number pad, selection and board animations.
// Owned by that subsystem's engineers: the composition root calls Build once,
// in a fixed order, and never reaches inside.
#include "app/GameContext.h"

namespace app {

class BoardAssembly {
public:
    static void Build(GameContext& context);
};

}  // namespace app
