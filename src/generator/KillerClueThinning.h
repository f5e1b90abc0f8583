#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "generator/KillerSolver.h"
#include "generator/RandomSource.h"

namespace SudokuBoardCreator {

// Takes clues away from a killer puzzle in random order while the clues and the cages
// still leave one solution. A clue whose removal would allow a second solution stays, and
// is not tried again: taking more clues away never brings the one solution back.
class KillerClueThinning {
public:
    // `solution` is the full grid of shown digits 1..9, `clues` which cells are given; the
    // puzzle must have that one solution to begin with. Stops when `keep` clues are left or
    // no clue can go; the clues left are returned.
    static std::array<bool, 81> Thin(const std::array<std::int8_t, 81>& solution, std::array<bool, 81> clues,
                                     std::span<const KillerCage> cages, int keep, RandomSource& random);

    // The clue count a killer game keeps: `count` / `divisor` rounded to the nearest whole
    // number, halves to the even one.
    static int KeptClues(int count, float divisor);
};

}  // namespace SudokuBoardCreator
