/*
 * Turns the masks and strike list of a step into sorted lists and a union that are easy to show.
 */
#include "generator/ExplainedStep.h"

#include <algorithm>
#include <bit>

namespace SudokuBoardCreator {

std::vector<int> ExplainedStep::NumbersOf(CandidateGrid::Mask mask) {
    std::vector<int> numbers;
    // Each turn clears the lowest set bit, so 0b1010 gives 1, then 3.
    for (; mask; mask &= mask - 1) numbers.push_back(std::countr_zero(mask));
    return numbers;
}

std::vector<int> ExplainedStep::EliminatedCells() const {
    std::vector<int> cells;
    // A cell listed twice in the eliminations appears twice here.
    for (const auto& [c, struck] : eliminations) cells.push_back(c);
    std::sort(cells.begin(), cells.end());
    return cells;
}

CandidateGrid::Mask ExplainedStep::EliminatedNumbers() const {
    CandidateGrid::Mask all = 0;
    for (const auto& [c, struck] : eliminations) all |= struck;
    return all;
}

}  // namespace SudokuBoardCreator
