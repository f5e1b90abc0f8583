#pragma once

#include <array>
#include <vector>

// A deliberately plain killer solution counter for the tests, sharing nothing with the
// generator: it tries every digit of the first empty cell that its row, column and box
// allow, and refuses one that repeats in its cage or would overshoot or miss the cage sum.
// Digits 1..9, 0 for an empty cell; cages as lists of cell indices with their sums.
class SimpleKillerSolver {
public:
    struct Cage {
        std::vector<int> cells;
        int sum = 0;
    };

    static int CountSolutions(std::array<int, 81> grid, const std::vector<Cage>& cages, int limit,
                              std::array<int, 81>* solution = nullptr);
};
