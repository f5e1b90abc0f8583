#pragma once

#include <array>
#include <cstdint>

namespace SudokuBoardCreator {

// Solves a 9 x 9 puzzle with the grader's strategies, the singles on bitboards and the
// groups and locked candidates on cell masks, so that the thinning can ask after each
// removal what the grade would say without copying a board. It keeps no memory of found
// patterns and makes no random placements: a puzzle the allowed strategies cannot finish
// ends stuck.
//
// Every deduction is sound, so a puzzle it solves has exactly one solution. The grade
// itself still decides whether a puzzle is accepted; this only steers the thinning.
class StrategySolver {
public:
    struct Outcome {
        // 0 when the strategies of `easier` finish the puzzle, 1 when those of `allowed`
        // do, 2 when they cannot: the grader would then need a strategy outside `allowed`.
        int level = 2;
        // What the strategies after the singles had to do: each step that made progress
        // counts its strategy's index, so a puzzle that needed more and harder steps
        // scores higher.
        int effort = 0;
    };

    // Numbers row by row, 0 to 8 or -1 for an empty cell; they must agree with some
    // solution. Masks hold strategies 0 to 8 by index; `easier` lies within `allowed`.
    //
    // For a puzzle that is another one, of level `floor`, with the clue at `watch` taken
    // away: its level is at least `floor`, and once the strategies place that cell again
    // the rest goes as on the other puzzle (they only ever take candidates away, and a
    // board with fewer candidates is never harder). So the solving stops there, and the
    // effort is what it took to get the clue back.
    static Outcome Solve(const std::array<std::int8_t, 81>& numbers, std::uint16_t easier, std::uint16_t allowed,
                         int watch = -1, int floor = 0);
};

}  // namespace SudokuBoardCreator
