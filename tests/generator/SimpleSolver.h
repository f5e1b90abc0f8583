#pragma once

#include <vector>

// A deliberately plain solution counter for the tests, sharing nothing with the generator:
// it tries the digits of the empty cell with the fewest options, found by looking at the
// row, column and box each time. Cells are 0-based numbers, -1 for empty, 9 x 9 only.
class SimpleSolver {
public:
    // Counts solutions up to `limit`; the first one found is kept in `solution`.
    static int CountSolutions(std::vector<int> grid, int limit, std::vector<int>* solution = nullptr);

private:
    static bool Allowed(const std::vector<int>& grid, int cell, int number);
    static void Search(std::vector<int>& grid, int limit, int& found, std::vector<int>* solution);
};
