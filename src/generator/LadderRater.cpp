/*
 * Solves the board step by step on one CandidateGrid. Each step tries the techniques from index 0
 * until one changes the grid, then books that one in the rating. The loop ends when the grid is
 * solved, broken, out of usable techniques or has the watched cell filled.
 */
#include "generator/LadderRater.h"

#include <algorithm>

#include "generator/CandidateGrid.h"
#include "generator/LadderTechniques.h"

namespace SudokuBoardCreator {

LadderRater::Rating LadderRater::Rate(int boxHeight, int boxWidth, const std::vector<int>& numbers,
                                      int maxTier, int watch) {
    Rating rating;
    CandidateGrid grid(boxHeight, boxWidth, numbers);
    while (!grid.Solved()) {
        // A clash or an emptied cell: no sound step finishes such a board.
        if (grid.Broken()) {
            rating.tier = LadderTechnique::BEYOND;
            return rating;
        }
        int used = -1;
        for (int t = 0; t < LadderTechnique::COUNT && used < 0; ++t) {
            // Breaking here relies on tiers never falling as the index rises.
            if (LadderTechnique::Tier(t) > maxTier) break;
            if (LadderTechniques::Apply(t, grid)) used = t;
        }
        if (used < 0) {
            // Capped because a maxTier of 5 would otherwise give 6; a maxTier of 2 gives 3.
            rating.tier = std::min(maxTier + 1, static_cast<int>(LadderTechnique::BEYOND));
            return rating;
        }
        const int tier = LadderTechnique::Tier(used);
        ++rating.steps;
        ++rating.uses[used];
        rating.effort += tier >= 2 ? tier : 0;
        if (rating.hardest < 0 || tier > LadderTechnique::Tier(rating.hardest)) rating.hardest = used;
        rating.tier = std::max(rating.tier, tier);
        if (watch >= 0 && grid.Value(watch) >= 0) {
            rating.watchedAgain = true;
            return rating;
        }
    }
    return rating;
}

}  // namespace SudokuBoardCreator
