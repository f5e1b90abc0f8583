#pragma once

#include <array>
#include <vector>

#include "generator/LadderTechnique.h"

namespace SudokuBoardCreator {

// Rates a puzzle the way human-technique graders do: at every step the easiest technique
// of the ladder that makes progress is applied, and the next step starts again from the
// easiest. The puzzle's rung is the highest rung any step needed; a puzzle the ladder's
// techniques cannot finish is rung 5, beyond them (it takes chains or trial). So a puzzle
// of rung k is never finished with the techniques of the rungs below it.
//
// The grader of the strategy flags (SudokuCreatorAction::Grade) stays what it is; this
// is the measure of the difficulty ladder.
class LadderRater {
public:
    struct Rating {
        int tier = 0;
        std::array<int, LadderTechnique::COUNT> uses{};
        int steps = 0;
        // Rungs of the steps after the singles, added up: more and harder steps score higher.
        int effort = 0;
        // The technique of the highest rung used first, or -1 when none was needed.
        int hardest = -1;
        // The rating stopped when the watched cell got its number (see Rate).
        bool watchedAgain = false;
    };

    // Numbers row by row, 0..N-1 or -1 for an empty cell. With `maxTier` below 5 the
    // rating stops as soon as a step would need a higher rung and answers maxTier + 1.
    //
    // With `watch`, a cell emptied from a puzzle already rated: once the steps give it its
    // number back, the board holds every clue of that puzzle and fewer candidates, and the
    // rest goes about as it went there. The rating stops at that point with what it needed
    // so far; the thinning uses it to judge removals, and a full rating has the last word.
    static Rating Rate(int boxHeight, int boxWidth, const std::vector<int>& numbers,
                       int maxTier = LadderTechnique::BEYOND, int watch = -1);
};

}  // namespace SudokuBoardCreator
