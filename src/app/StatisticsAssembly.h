#pragma once
// Puts into the scene the statistics store with its popup and the result
// popup, and the game header's clock whose time the statistics count: every
// play reports to the record of its mode, variant and difficulty; a win opens
// the result with its time and best time; the menu's statistics button opens
// the statistics. Adds the `statistics` field to the state line. Built after
// the board and the resources.
#include "app/GameContext.h"

namespace app {

class StatisticsAssembly {
public:
    static void Build(GameContext& context);
};

}  // namespace app
