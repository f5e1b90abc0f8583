#pragma once

#include <vector>

#include "generator/GridPosition.h"
#include "generator/RandomSource.h"

namespace GeneratorSubMatrix {

// Mends cages that hold a digit of the solution twice: such a cage is split into connected
// pieces without a repeat, and each piece of one cell joins a neighbouring cage that lacks
// its digit (two neighbouring cells share a row or a column, so their digits differ).
class CageRepeatSplitter {
public:
    // `solution` holds the side x side digits row by row. False when some single cell
    // found no cage to join; the cages are then unusable and the board must be cut again.
    static bool Split(std::vector<Cage>& cages, int side, const std::vector<int>& solution,
                      SudokuBoardCreator::RandomSource& random);

    static bool RepeatsDigit(const Cage& cage, int side, const std::vector<int>& solution);

private:
    static std::vector<Cage> PiecesWithoutRepeats(const Cage& cage, int side, const std::vector<int>& solution);
    static bool MergeSingleCells(std::vector<Cage>& cages, int side, const std::vector<int>& solution,
                                 SudokuBoardCreator::RandomSource& random);
};

}  // namespace GeneratorSubMatrix
