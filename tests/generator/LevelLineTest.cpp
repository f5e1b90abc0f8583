/*
 * Tests the reading and writing of a level stored as one line of comma-separated items: a leading
 * number, the box height and width, then the cells row by row, with a "t" before each clue. A
 * helper builds a correct line for any box shape, and another swaps a single item, so a refused
 * line differs from a good one in a known place. Accepted lines are compared cell by cell and
 * written back; refused ones must give their own error and a message that points at the cause.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/LevelLine.h"

using SudokuBoardCreator::LevelLine;
using Error = LevelLine::Error;

namespace {

// A valid grid of any box shape: row r, column c holds (r mod h) x w + r div h + c, mod N.
int GridValue(int h, int w, int r, int c) {
    // Rows inside a band shift by w, which keeps each box free of repeats, and each new band
    // shifts by one more, which does the same for the columns. For h = 2, w = 3, row 3 and column
    // 4 this is (1 * 3 + 1 + 4) mod 6 = 2.
    const int n = h * w;
    return ((r % h) * w + r / h + c) % n;
}

// Every third cell is a clue, so the 3x3 line starts "42,3,3,t0,1,2,t3". The offset is added after
// the modulo, so 1 gives the values 1 to n. The tail is appended as it is and must bring its own
// comma.
std::string Line(int h, int w, int offset = 0, const std::string& tail = "") {
    const int n = h * w;
    std::string line = "42," + std::to_string(h) + "," + std::to_string(w);
    for (int i = 0; i < n * n; ++i)
        line += std::string(",") + (i % 3 == 0 ? "t" : "") +
                std::to_string(GridValue(h, w, i / n, i % n) + offset);
    return line + tail;
}

// Replaces the item at `index`, counted from 0 with the three header items included, so cell i is
// item i + 3. The item must exist: past the end, find gives npos, and adding 1 wraps round to the
// start of the line.
std::string WithItem(std::string line, int index, const std::string& item) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = line.find(',', start) + 1;
    // The last item has no comma after it, so npos here means replacing up to the end of the line.
    const std::size_t end = line.find(',', start);
    return line.replace(start, end == std::string::npos ? std::string::npos : end - start, item);
}

TEST(LevelLine, ReadsTheShapeTheCellsAndTheCluesOfAnyBoxShape) {
    // Shapes with unequal sides are included because a swap of height and width would go unnoticed
    // on square boxes.
    for (auto [h, w] : std::vector<std::pair<int, int>>{{3, 3}, {2, 3}, {3, 2}, {2, 2}, {4, 4}, {5, 5}}) {
        const auto parsed = LevelLine::Parse(Line(h, w));
        ASSERT_TRUE(parsed.Ok()) << h << "x" << w << ": " << parsed.message;
        const LevelLine& line = parsed.line;
        const int n = h * w;
        EXPECT_EQ(line.itemZero, 42);
        EXPECT_EQ(line.boxHeight, h);
        EXPECT_EQ(line.boxWidth, w);
        // The size is asserted first, as the loop below indexes every cell.
        ASSERT_EQ(line.solution.size(), static_cast<std::size_t>(n * n));
        for (int i = 0; i < n * n; ++i) {
            EXPECT_EQ(line.solution[i], GridValue(h, w, i / n, i % n));
            EXPECT_EQ(line.clues[i], i % 3 == 0 ? line.solution[i] : -1);
        }
        EXPECT_EQ(line.ToText(), Line(h, w)) << "writing gives the line back";
    }
}

TEST(LevelLine, ToleratesBlanksAndALineBreakAndReadsALineNumberedFromOne) {
    // Item 5 is cell 2, which held 2. Row 0 now has 3 twice and the line is still accepted, so
    // Parse does not check the rules of the puzzle.
    const auto spaced = LevelLine::Parse(WithItem(Line(3, 3), 5, " t3 ") + "\r\n");
    ASSERT_TRUE(spaced.Ok()) << spaced.message;
    EXPECT_EQ(spaced.line.clues[2], 3);

    const auto zeroBased = LevelLine::Parse(Line(3, 3));
    const auto oneBased = LevelLine::Parse(Line(3, 3, 1));
    ASSERT_TRUE(oneBased.Ok()) << oneBased.message;
    // In a line numbered from one, the side itself is read as 0: the raw values 1 to 8 stay as
    // they are and 9 becomes 0, which is (8 + 1) mod 9.
    for (std::size_t i = 0; i < zeroBased.line.solution.size(); ++i)
        EXPECT_EQ(oneBased.line.solution[i], (zeroBased.line.solution[i] + 1) % 9);
}

// `message` is a fragment that must occur somewhere in the error text, not the whole of it.
struct Refused {
    const char* name;
    std::string text;
    Error error;
    const char* message;
};

class LevelLineRefuses : public testing::TestWithParam<Refused> {};

TEST_P(LevelLineRefuses, WithItsOwnErrorAndAMessageNamingTheItem) {
    const auto parsed = LevelLine::Parse(GetParam().text);
    EXPECT_EQ(parsed.error, GetParam().error);
    EXPECT_NE(parsed.message.find(GetParam().message), std::string::npos) << parsed.message;
}

// Cell errors name an item by its place in the line: item 10 is cell 7, hence row 0, column 7. A
// 3x3 line has 3 + 81 = 84 items, so 83 is the last, and a 9 there clashes with the zeros
// elsewhere. In box_of_one_row, substr(6) drops "42,3,3" and keeps the comma before the first
// cell.
INSTANTIATE_TEST_SUITE_P(
    Lines, LevelLineRefuses,
    testing::Values(
        Refused{"empty", "", Error::TooFewItems, "at least 3 items, found 1"},
        Refused{"two_items", "1,3", Error::TooFewItems, "found 2"},
        Refused{"item_zero", WithItem(Line(3, 3), 0, "seed"), Error::BadItemZero, "'seed'"},
        Refused{"box_of_one_row", "1,1,9" + Line(3, 3).substr(6), Error::BadBoxShape, "found '1' and '9'"},
        Refused{"box_of_one_column", WithItem(WithItem(Line(3, 3), 1, "9"), 2, "1"), Error::BadBoxShape,
                "found '9' and '1'"},
        Refused{"zero_side", WithItem(Line(3, 3), 2, "0"), Error::BadBoxShape, "box shape"},
        Refused{"negative_side", WithItem(Line(3, 3), 1, "-3"), Error::BadBoxShape, "'-3'"},
        Refused{"side_past_the_masks", WithItem(WithItem(Line(3, 3), 1, "6"), 2, "6"), Error::BadBoxShape,
                "at most 32"},
        Refused{"shape_not_a_number", WithItem(Line(3, 3), 1, "3x3"), Error::BadBoxShape, "'3x3'"},
        Refused{"one_cell_short", Line(3, 3).substr(0, Line(3, 3).rfind(',')), Error::TooFewCells,
                "needs 84 items, found 83"},
        Refused{"item_after_the_last_cell", Line(3, 3, 0, ",7"), Error::ItemsAfterLastCell,
                "has 84 items, found 85"},
        Refused{"trailing_comma", Line(3, 3, 0, ","), Error::ItemsAfterLastCell, "after the last cell"},
        Refused{"lone_marker", WithItem(Line(3, 3), 10, "t"), Error::BadClueMarker,
                "item 10 (row 0, column 7)"},
        Refused{"double_marker", WithItem(Line(3, 3), 20, "tt4"), Error::BadClueMarker, "'tt4'"},
        Refused{"capital_marker", WithItem(Line(3, 3), 20, "T4"), Error::BadClueMarker, "'T4'"},
        Refused{"other_letter", WithItem(Line(3, 3), 20, "x4"), Error::BadClueMarker, "'x4'"},
        Refused{"not_a_number", WithItem(Line(3, 3), 30, "4x"), Error::NotANumber, "'4x'"},
        Refused{"empty_cell", WithItem(Line(3, 3), 30, ""), Error::NotANumber, "item 30"},
        Refused{"value_past_the_side", WithItem(Line(3, 3), 40, "10"), Error::ValueOutOfRange,
                "not a raw value 0 to 8: '10'"},
        Refused{"negative_value", WithItem(Line(3, 3), 40, "t-1"), Error::ValueOutOfRange, "'t-1'"},
        Refused{"two_numberings", WithItem(Line(3, 3), 84 - 1, "9"), Error::MixedNumbering,
                "mixes a line numbered 0 to 8"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
