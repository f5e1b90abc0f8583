#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace SudokuBoardCreator {

// One level line, the text form of a shipped puzzle, and its only reader.
//
// Form: items separated by ",", no quoting, no header:
//
//   item 0            an integer; the generator writes its seed there, nobody reads it
//   item 1            box height: the rows of one box
//   item 2            box width: the columns of one box
//   items 3 .. 3+N²-1 the N² cells row by row, N = box height x box width; each cell is
//                     the raw solution value, with a "t" in front when it is a clue
//
// Box-shape convention (the same as the generator's board): a board of height x width
// boxes is N cells on a side, with `width` boxes down and `height` boxes across; box j
// starts at row (j div height) x height and column width x (j mod height). So "2,3" is a
// 6 x 6 board of boxes two rows tall and three columns wide.
//
// Accepted:
//   - blanks around any item, and a line break after the last item;
//   - box sides of 2 or more with N up to MAX_SIDE (the generator's widest mask);
//   - raw values 0 .. N-1, or a whole line numbered 1 .. N (only the remainder modulo N
//     matters to the game); either way the values come out as 0 .. N-1.
//
// Refused, each with its own Error and a message naming the item:
//   fewer than three items; an item 0, 1 or 2 that is not an integer; a box side below 2
//   (a 1 x 9 box is a row, not a box) or N above MAX_SIDE; fewer cells than N²; any item
//   after the last cell (a trailing "," included); a cell with a bad clue marker ("T5",
//   "tt5", "x5", a lone "t"); a cell that is not a number; a value outside 0 .. N (or N
//   in a line that also holds 0: two numberings in one line).
//
// Not checked: that the solution is a valid grid, that the clues lead to it, or that they
// lead to one solution only. The level tool's check does that; the game trusts its
// shipped catalogue, which that check passed.
class LevelLine {
public:
    static constexpr int MAX_SIDE = 32;
    static constexpr int MIN_BOX_SIDE = 2;
    static constexpr int FIRST_CELL_ITEM = 3;

    enum class Error {
        None,
        TooFewItems,
        BadItemZero,
        BadBoxShape,
        TooFewCells,
        ItemsAfterLastCell,
        BadClueMarker,
        NotANumber,
        ValueOutOfRange,
        MixedNumbering,
    };

    struct Parsed;

    long long itemZero = 0;
    int boxHeight = 3;
    int boxWidth = 3;
    std::vector<int> solution;  // raw values 0 .. N-1, row by row
    std::vector<int> clues;     // the solution value where the cell is a clue, else -1

    int Size() const { return boxHeight * boxWidth; }
    int ClueCount() const;
    std::string ToText() const;

    static Parsed Parse(std::string_view text);
    // Whether a box of this shape is one the reader accepts.
    static bool ValidBoxShape(long long height, long long width);
    static std::string DescribeShapeLimits();
};

struct LevelLine::Parsed {
    Error error = Error::None;
    std::string message;  // empty when the line was read
    LevelLine line;

    bool Ok() const { return error == Error::None; }
};

}  // namespace SudokuBoardCreator
