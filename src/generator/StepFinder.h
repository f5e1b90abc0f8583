#pragma once

#include <optional>
#include <vector>

#include "generator/CandidateGrid.h"
#include "generator/ExplainedStep.h"

namespace SudokuBoardCreator {

// Finds the easiest step of the difficulty ladder on a board, as a step that can be shown
// and explained. The ladder's own techniques (LadderTechniques) decide which technique
// makes progress and what it strikes, so a step is exactly what the rater would do; this
// only takes that progress apart again into the pattern a person should look at.
class StepFinder {
public:
    // The easiest step on a grid of pencil marks, or nothing when the grid is solved,
    // broken or beyond the ladder. A single places one number, not every single at once.
    static std::optional<ExplainedStep> Next(const CandidateGrid& grid);

    // The step of one technique, when it applies to the grid.
    static std::optional<ExplainedStep> ByTechnique(int technique, const CandidateGrid& grid);

    // A player's board: numbers (0..N-1, -1 empty) and notes (a mask per cell, 0 none)
    // against the solution. A wrong number comes first: any step built on it would
    // mislead. Otherwise the candidates follow from the numbers, narrowed by a cell's notes
    // when they hold the cell's solution number (notes that lost it are not used).
    static std::optional<ExplainedStep> NextOnBoard(int boxHeight, int boxWidth, const std::vector<int>& numbers,
                                                    const std::vector<CandidateGrid::Mask>& notes,
                                                    const std::vector<int>& solution);

    // The board's pencil marks as NextOnBoard reads them (without wrong numbers).
    static CandidateGrid BoardCandidates(int boxHeight, int boxWidth, const std::vector<int>& numbers,
                                         const std::vector<CandidateGrid::Mask>& notes,
                                         const std::vector<int>& solution);

    // Carries a step out on the grid: places its number or strikes its candidates.
    static void Apply(const ExplainedStep& step, CandidateGrid& grid);
};

}  // namespace SudokuBoardCreator
