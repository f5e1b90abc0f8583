#pragma once

#include <chrono>
#include <vector>

namespace SudokuBoardCreator {

// Counts the solutions of a puzzle of any box shape, up to two, by guessing on the cell
// with the fewest candidates after naked and hidden singles. The bitboard solver is
// faster for 9 x 9; this one serves the wider boards, where naked singles alone leave a
// search of hours.
class CandidateSearch {
public:
    enum class Answer { None, One, Several, OutOfTime };
    using Clock = std::chrono::steady_clock;

    // Numbers row by row, 0..N-1 or -1 for an empty cell. `solution` gets the solution
    // when there is exactly one.
    static Answer Count(int boxHeight, int boxWidth, const std::vector<int>& numbers,
                        Clock::time_point deadline, std::vector<int>* solution = nullptr);
    // Whether some solution of `numbers` puts another number than `number` at `cell`
    // (One) or none does (None). For a puzzle unique with `number` there, this answers
    // whether it stays unique without it, mostly after a few contradictions.
    static Answer OtherNumberPossible(int boxHeight, int boxWidth, const std::vector<int>& numbers, int cell,
                                      int number, Clock::time_point deadline);
};

}  // namespace SudokuBoardCreator
