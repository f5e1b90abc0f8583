/*
 * Counts killer solutions by plain backtracking over one Search object that holds the grid, the
 * cages and the running count. CountSolutions first maps cells to cages, then rejects givens that
 * already conflict, and only then starts Run, which tests no given digit again. UnitAllows and
 * CageAllows judge a digit for a cell that must be empty at that moment.
 */
#include "SimpleKillerSolver.h"

namespace {

struct Search {
    std::array<int, 81> grid;
    const std::vector<SimpleKillerSolver::Cage>& cages;
    std::array<int, 81> cageOf{};
    int limit;
    int found = 0;
    std::array<int, 81>* solution;

    bool UnitAllows(int cell, int d) const {
        const int r = cell / 9, c = cell % 9;
        for (int k = 0; k < 9; ++k) {
            if (grid[r * 9 + k] == d || grid[k * 9 + c] == d) return false;
            // For cell 40 and k = 5 this gives row 4, column 5.
            const int br = r / 3 * 3 + k / 3, bc = c / 3 * 3 + k % 3;
            if (grid[br * 9 + bc] == d) return false;
        }
        return true;
    }

    // With d in `cell`: no repeat, and the sum still reachable by the cells left empty.
    bool CageAllows(int cell, int d) const {
        if (cageOf[cell] < 0) return true;
        const auto& cage = cages[cageOf[cell]];
        int sum = d, empty = 0;
        for (int other : cage.cells) {
            if (other == cell) continue;
            if (grid[other] == d) return false;
            if (grid[other] == 0) ++empty;
            sum += grid[other];
        }
        const int left = cage.sum - sum;
        if (empty == 0) return left == 0;
        // Each empty cell can add 1 to 9. In a two-cell cage of 15, a 5 leaves 10 for one cell and
        // is refused.
        return left >= empty && left <= 9 * empty;
    }

    bool Clashes() {
        for (int i = 0; i < 81; ++i) {
            const int d = grid[i];
            if (d == 0) continue;
            // Emptied for the test, or the digit would clash with itself.
            grid[i] = 0;
            const bool ok = UnitAllows(i, d) && CageAllows(i, d);
            grid[i] = d;
            if (!ok) return true;
        }
        return false;
    }

    void Run() {
        if (found >= limit) return;
        int cell = 0;
        while (cell < 81 && grid[cell] != 0) ++cell;
        if (cell == 81) {
            // Only the first solution is copied out; later ones just count.
            if (found++ == 0 && solution) *solution = grid;
            return;
        }
        for (int d = 1; d <= 9 && found < limit; ++d) {
            if (!UnitAllows(cell, d) || !CageAllows(cell, d)) continue;
            grid[cell] = d;
            Run();
            grid[cell] = 0;
        }
    }
};

}  // namespace

int SimpleKillerSolver::CountSolutions(std::array<int, 81> grid, const std::vector<Cage>& cages, int limit,
                                       std::array<int, 81>* solution) {
    Search search{grid, cages, {}, limit, 0, solution};
    // Zero would mean cage 0, so cells outside every cage need -1.
    search.cageOf.fill(-1);
    for (int k = 0; k < static_cast<int>(cages.size()); ++k)
        for (int cell : cages[k].cells) search.cageOf[cell] = k;
    if (search.Clashes()) return 0;
    search.Run();
    return search.found;
}
