#pragma once
// Puts the explaining hint on the game screen: its tool beside the hint, the card over
// the tools, the marks over the board, and one hint booster spent per explanation.
// Adds the `explain` field to the state line: the stage, the technique and where to
// look. Built after the board and the progression (the boosters).
#include "app/GameContext.h"

namespace app {

class ExplainAssembly {
public:
    static constexpr const char* EXPLAIN = "explain";

    static void Build(GameContext& context);
};

}  // namespace app
