#pragma once
// The duel's views and bindings: the duel screen, its pieces on the game
// screen and its popups, bound to the duel mode that PlayAssembly built; the
// state field "duel". Runs after the play, board, progression and
// statistics assemblies, whose pieces it uses.
#include "app/GameContext.h"

namespace app {

class DuelAssembly {
public:
    static constexpr const char* STATE_FIELD = "duel";

    static void Build(GameContext& context);
};

}  // namespace app
