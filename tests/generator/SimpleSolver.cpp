#include "SimpleSolver.h"

bool SimpleSolver::Allowed(const std::vector<int>& grid, int cell, int number) {
    const int row = cell / 9, col = cell % 9;
    const int boxRow = row / 3 * 3, boxCol = col / 3 * 3;
    for (int k = 0; k < 9; ++k) {
        if (grid[row * 9 + k] == number || grid[k * 9 + col] == number) return false;
        if (grid[(boxRow + k / 3) * 9 + boxCol + k % 3] == number) return false;
    }
    return true;
}

void SimpleSolver::Search(std::vector<int>& grid, int limit, int& found, std::vector<int>* solution) {
    int best = -1, bestCount = 10;
    for (int cell = 0; cell < 81 && bestCount > 0; ++cell) {
        if (grid[cell] >= 0) continue;
        int count = 0;
        for (int n = 0; n < 9; ++n) count += Allowed(grid, cell, n);
        if (count < bestCount) {
            best = cell;
            bestCount = count;
        }
    }
    if (best < 0) {
        if (found++ == 0 && solution) *solution = grid;
        return;
    }
    for (int n = 0; n < 9 && found < limit; ++n) {
        if (!Allowed(grid, best, n)) continue;
        grid[best] = n;
        Search(grid, limit, found, solution);
        grid[best] = -1;
    }
}

int SimpleSolver::CountSolutions(std::vector<int> grid, int limit, std::vector<int>* solution) {
    // Clues that already clash have no solution.
    for (int cell = 0; cell < 81; ++cell) {
        const int n = grid[cell];
        if (n < 0) continue;
        grid[cell] = -1;
        const bool ok = Allowed(grid, cell, n);
        grid[cell] = n;
        if (!ok) return 0;
    }
    int found = 0;
    Search(grid, limit, found, solution);
    return found;
}
