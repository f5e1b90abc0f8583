/*
 * Thins the clues of a killer puzzle by emptying one random cell at a time and asking KillerSolver
 * whether the puzzle stays unique.
 */
#include "generator/KillerClueThinning.h"

#include <cmath>
#include <vector>

namespace SudokuBoardCreator {

std::array<bool, 81> KillerClueThinning::Thin(const std::array<std::int8_t, 81>& solution,
                                              std::array<bool, 81> clues, std::span<const KillerCage> cages,
                                              int keep, RandomSource& random) {
    std::array<std::int8_t, 81> board{};
    std::vector<int> untried;
    int count = 0;
    for (int i = 0; i < 81; ++i) {
        if (!clues[i]) continue;
        board[i] = solution[i];
        untried.push_back(i);
        ++count;
    }
    while (count > keep && !untried.empty()) {
        const int pick = random.NextInt(static_cast<int>(untried.size()));
        const int cell = untried[pick];
        untried.erase(untried.begin() + pick);
        board[cell] = 0;
        // The puzzle was unique with this clue, so a second solution must differ in this very
        // cell; asking about other digits here is enough.
        if (KillerSolver::OtherDigitPossible(board, cages, cell, solution[cell])) {
            board[cell] = solution[cell];
            continue;
        }
        clues[cell] = false;
        --count;
    }
    return clues;
}

int KillerClueThinning::KeptClues(int count, float divisor) {
    if (divisor <= 0.0f) return count;
    // In the default rounding mode 25 / 2 = 12.5 gives 12 and 27 / 2 = 13.5 gives 14.
    return static_cast<int>(std::nearbyint(static_cast<double>(count) / divisor));
}

}  // namespace SudokuBoardCreator
