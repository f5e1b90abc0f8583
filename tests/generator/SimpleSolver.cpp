/*
 * Counts solutions by backtracking with one bit mask of used numbers per row, column and box.
 * CountSolutions fills the masks from the clues, and Search keeps them in step with the grid as it
 * places and takes back numbers.
 */
#include "SimpleSolver.h"

void SimpleSolver::Search(std::vector<int>& grid, Used& used, int limit, int& found,
                          std::vector<int>* solution) {
    int best = -1, bestCount = 10;
    unsigned bestFree = 0;
    // A cell without options ends the scan; the loop below then tries nothing and this branch
    // fails.
    for (int cell = 0; cell < 81 && bestCount > 0; ++cell) {
        if (grid[cell] >= 0) continue;
        const unsigned taken = used.row[cell / 9] | used.col[cell % 9] | used.box[Box(cell)];
        int count = 0;
        for (int n = 0; n < 9; ++n) count += !(taken >> n & 1);
        if (count < bestCount) {
            best = cell;
            bestCount = count;
            // With 0, 1 and 2 taken, bits 3 to 8 remain: 0x1F8.
            bestFree = ~taken & 0x1FF;
        }
    }
    if (best < 0) {
        if (found++ == 0 && solution) *solution = grid;
        return;
    }
    for (int n = 0; n < 9 && found < limit; ++n) {
        if (!(bestFree >> n & 1)) continue;
        const unsigned bit = 1u << n;
        grid[best] = n;
        used.row[best / 9] |= bit;
        used.col[best % 9] |= bit;
        used.box[Box(best)] |= bit;
        Search(grid, used, limit, found, solution);
        // The bit was clear before the placement, so clearing it restores the masks exactly.
        used.row[best / 9] &= ~bit;
        used.col[best % 9] &= ~bit;
        used.box[Box(best)] &= ~bit;
        grid[best] = -1;
    }
}

int SimpleSolver::CountSolutions(std::vector<int> grid, int limit, std::vector<int>* solution) {
    Used used;
    for (int cell = 0; cell < 81; ++cell) {
        const int n = grid[cell];
        if (n < 0) continue;
        const unsigned bit = 1u << n;
        // Clues that already clash have no solution.
        if ((used.row[cell / 9] | used.col[cell % 9] | used.box[Box(cell)]) & bit) return 0;
        used.row[cell / 9] |= bit;
        used.col[cell % 9] |= bit;
        used.box[Box(cell)] |= bit;
    }
    int found = 0;
    Search(grid, used, limit, found, solution);
    return found;
}
