#pragma once

#include <utility>
#include <vector>

#include "generator/CandidateGrid.h"

namespace SudokuBoardCreator {

// One step a player can follow, with what it takes to explain it: where to look (the
// pattern's cells and units), the numbers it is about, and what it does (a number placed,
// or candidates struck). Cells are flat indices (row x N + column), units those of
// CandidateGrid (rows 0..N-1, columns N..2N-1, boxes 2N..3N-1), numbers 0..N-1.
struct ExplainedStep {
    enum class Kind { WrongDigit, Place, Eliminate };

    Kind kind = Kind::Place;
    // LadderTechnique::Index of the step; -1 for a wrong digit.
    int technique = -1;
    // The cells that make the pattern (for a single, the cell that gets its number).
    std::vector<int> focus;
    // The units the pattern lives in, the first one the main one.
    std::vector<int> units;
    // The pattern's numbers as a mask (bit n = number n).
    CandidateGrid::Mask numbers = 0;
    // The placement, or the wrong digit's cell and its number.
    int cell = -1;
    int number = -1;
    // Cells and the candidates struck from each.
    std::vector<std::pair<int, CandidateGrid::Mask>> eliminations;

    // Numbers of a mask in rising order.
    static std::vector<int> NumbersOf(CandidateGrid::Mask mask);
    // Every cell the step strikes from, in rising order.
    std::vector<int> EliminatedCells() const;
    // The union of every struck candidate.
    CandidateGrid::Mask EliminatedNumbers() const;
};

}  // namespace SudokuBoardCreator
