#pragma once
// Puts into the scene the player's resources (hint boosters, lives with their
// wall-clock refill, experience) and the classic difficulty list that New
// Game opens, and binds them to the game: the hint button spends a booster,
// a lost game costs a life, a win pays the reward its difficulty row shows.
// Adds the `resources` field to the state line. Built after the board.
#include "app/GameContext.h"

namespace app {

class ProgressionAssembly {
public:
    static void Build(GameContext& context);
};

}  // namespace app
