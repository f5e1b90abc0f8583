#pragma once

#include <array>
#include <vector>

// A deliberately plain solution counter for the tests, sharing nothing with the generator:
// no deductions at all, only trying the digits of the empty cell with the fewest options.
// Cells are 0-based numbers, -1 for empty, 9 x 9 only.
class SimpleSolver {
public:
    // Counts solutions up to `limit`; the first one found is kept in `solution`.
    static int CountSolutions(std::vector<int> grid, int limit, std::vector<int>* solution = nullptr);

private:
    struct Used {
        std::array<unsigned, 9> row{}, col{}, box{};
    };
    static int Box(int cell) { return cell / 27 * 3 + cell % 9 / 3; }
    static void Search(std::vector<int>& grid, Used& used, int limit, int& found, std::vector<int>* solution);
};
