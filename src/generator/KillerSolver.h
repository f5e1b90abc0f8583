#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "generator/GridPosition.h"

namespace SudokuBoardCreator {

// A killer cage for the solver: cells as indices row * 9 + column, and the sum of their
// shown digits 1..9.
struct KillerCage {
    std::vector<int> cells;
    int sum = 0;
};

// Counts the solutions of a 9 x 9 killer board up to a limit: the rows, columns and boxes
// of Sudoku, plus cages whose digits add up to their sum and never repeat. A cell's digits
// are those its row, column and box leave and that some way of making what is left of its
// cage's sum from the cage's unused digits contains: for every cell count and sum, the bit
// masks of the digit sets that make it are listed once, so that question is a few
// masked compares. Forced cells are filled before it guesses, on a cell with the fewest
// digits.
//
// Digits are the shown ones, 1..9; 0 is an empty cell. Cages may leave cells uncovered
// and need not be connected.
class KillerSolver {
public:
    enum class Answer { None, One, Several };
    static constexpr int MAX_CAGES = 81;

    // With `solution` set, the first solution found is written there.
    static Answer Count(const std::array<std::int8_t, 81>& digits, std::span<const KillerCage> cages,
                        std::array<std::int8_t, 81>* solution = nullptr, int limit = 2);

    // Whether some solution puts another digit than `digit` in the empty cell `index`. When
    // the board with the cell filled has one solution, "no" means the board without it has
    // that one solution too, which is all the thinning needs to know, found by a search that
    // stops at the first solution.
    // The cages of the cutter with their sums from `solution` (shown digits row by row).
    static std::vector<KillerCage> CagesWithSums(const std::vector<GeneratorSubMatrix::Cage>& cages,
                                                 const std::array<std::int8_t, 81>& solution);

    static bool OtherDigitPossible(const std::array<std::int8_t, 81>& digits, std::span<const KillerCage> cages,
                                   int index, int digit);
};

}  // namespace SudokuBoardCreator
