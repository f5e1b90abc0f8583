#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace SudokuBoardCreator {

class ActionBoard;

// Counts the solutions of a 9 x 9 board up to two. It answers the same question as the
// candidate board's search with a single solution demanded, but on bitboards: for each
// number, one 27-bit word per band of three rows, holding where the number stands or may
// still go. Within a band, one table look-up does the locked candidates (a number confined
// to one box of a row, or to one row of a box) together with the row and box singles;
// column singles, column/box locked candidates and naked singles follow, and only then
// does it guess, on a cell with the fewest candidates. It stops at the second solution.
// The answer never depends on which cell is guessed, so the choice is not random: the
// same board always costs the same work.
class UniquenessSolver {
public:
    enum class Answer { None, One, Several, Stopped };

    // Numbers row by row (0 to 8, -1 for an empty cell) and, for empty cells, the bit
    // mask of numbers still allowed there.
    struct Grid {
        std::array<std::int8_t, 81> numbers{};
        std::array<std::uint16_t, 81> candidates{};
    };

    // Reads the board's numbers and candidate flags; the board is not changed.
    static Answer Count(const ActionBoard& board, const std::function<bool()>& stopping);
    // Two equal numbers in one row, column or box make the answer None. With `solution`
    // set, a found solution is written there (numbers 0 to 8), the unique one when the
    // answer is One. A `limit` of 1 stops at the first solution: One then means "some".
    static Answer Count(const Grid& grid, const std::function<bool()>& stopping,
                        std::array<std::int8_t, 81>* solution = nullptr, int limit = 2);
    static Grid FromBoard(const ActionBoard& board);
    // Whether some solution of the board's numbers puts another number than `number` in
    // the empty cell `index`: Count with that number struck from the cell and a limit of
    // 1, every number its peers allow being a candidate (the board's own candidate flags
    // are not read). The thinning asks this after each removal; the bitboards come from
    // one pass over the clues instead of one over every cell's flags.
    static Answer OtherNumberPossible(const ActionBoard& board, int index, int number,
                                      const std::function<bool()>& stopping);
    // The same for numbers row by row, the cell at `index` empty.
    static Answer OtherNumberPossible(const std::array<std::int8_t, 81>& numbers, int index, int number,
                                      const std::function<bool()>& stopping);
    // Numbers only; every number its peers allow is a candidate.
    static Grid FromNumbers(const std::array<std::int8_t, 81>& numbers);
};

}  // namespace SudokuBoardCreator
