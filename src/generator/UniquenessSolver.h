#pragma once

#include <cstdint>
#include <functional>

namespace SudokuBoardCreator {

class ActionBoard;
class RandomSource;

// Counts the solutions of a 9 x 9 board up to two. It answers the same question as the
// candidate board's search with a single solution demanded, but on nine bitboards of
// candidate positions (one per number) with naked and hidden singles after every guess,
// which needs far fewer guesses than naked singles alone. It still branches on a cell
// with the fewest candidates, chosen at random among the ties, and stops at the second
// solution.
class UniquenessSolver {
public:
    enum class Answer { None, One, Several, Stopped };

    // Reads the board's numbers and candidate flags; the board is not changed.
    static Answer Count(const ActionBoard& board, RandomSource& random,
                        const std::function<bool()>& stopping);

    struct Bits {
        std::uint64_t lo = 0, hi = 0;  // cells 0..63 and 64..80
    };
};

}  // namespace SudokuBoardCreator
