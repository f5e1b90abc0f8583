/*
 * Turns one comma-separated level text into a box shape, a solution and its clues, and can write
 * that text back. Parse splits the text, then checks the leading items, the shape and the number
 * of items before it looks at a cell, because the shape decides how many cells there must be. It
 * stops at the first fault, and Refuse then builds a fresh result, so a half-read line never
 * reaches the caller. The pieces in between are views into the caller's text; only messages copy
 * from it.
 */
#include "generator/LevelLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace SudokuBoardCreator {

namespace {

// Narrows the view without copying; text made of blanks alone comes back empty.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// On failure value may still have changed: "12x" stores 12 before it is refused.
bool ParseWhole(std::string_view s, long long& value) {
    s = Trim(s);
    if (s.empty()) return false;
    // from_chars skips no leading blanks, hence the trim above. It reports a number too large for
    // long long through ec, and the test on end refuses leftovers such as the "x" in "12x".
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

// Gives at least one item, even for empty text. A trailing comma yields an empty last item, which
// is how Parse comes to notice it.
std::vector<std::string_view> Split(std::string_view s) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = s.find(',', start);
        if (comma == std::string_view::npos) {
            items.push_back(s.substr(start));
            return items;
        }
        items.push_back(s.substr(start, comma - start));
        start = comma + 1;
    }
}

std::string Quoted(std::string_view item) {
    constexpr std::size_t SHOWN = 24;
    std::string text(item.substr(0, SHOWN));
    if (item.size() > SHOWN) text += "...";
    return "'" + text + "'";
}

// Counts from 0 throughout: index 7 on a board of side 6 is item 10, row 1, column 1.
std::string CellName(int index, int size) {
    return "item " + std::to_string(LevelLine::FIRST_CELL_ITEM + index) + " (row " +
           std::to_string(index / size) + ", column " + std::to_string(index % size) + ")";
}

LevelLine::Parsed Refuse(LevelLine::Error error, std::string message) {
    LevelLine::Parsed parsed;
    parsed.error = error;
    parsed.message = std::move(message);
    return parsed;
}

// A cell item without its clue marker, or why it is none.
LevelLine::Error ReadCell(std::string_view item, bool& clue, long long& value) {
    item = Trim(item);
    clue = !item.empty() && item.front() == 't';
    // What follows the marker is trimmed again by ParseWhole, so "t 5" reads as a clue of 5.
    if (clue) item.remove_prefix(1);
    if (ParseWhole(item, value)) return LevelLine::Error::None;
    // "t" with no value after it, or a letter where only "t" may stand.
    const bool marked = clue || (!item.empty() && std::isalpha(static_cast<unsigned char>(item.front())));
    // So "tt5" and "x5" are marker faults, while "5x" and an empty item are not numbers. The cast
    // above is needed because isalpha is undefined for negative char values.
    return marked ? LevelLine::Error::BadClueMarker : LevelLine::Error::NotANumber;
}

}  // namespace

int LevelLine::ClueCount() const {
    // Tests for 0 or more because 0 is a real value; only -1 means no clue.
    return static_cast<int>(std::count_if(clues.begin(), clues.end(), [](int v) { return v >= 0; }));
}

std::string LevelLine::ToText() const {
    std::string out =
        std::to_string(itemZero) + "," + std::to_string(boxHeight) + "," + std::to_string(boxWidth);
    // Needs clues to be as long as solution. Values are written as stored, so a line read with
    // numbers 1 to N comes out with 0 in place of N.
    for (std::size_t i = 0; i < solution.size(); ++i) {
        out += clues[i] >= 0 ? ",t" : ",";
        out += std::to_string(solution[i]);
    }
    return out;
}

bool LevelLine::ValidBoxShape(long long height, long long width) {
    // Each side is bounded before the product is taken, so huge input cannot overflow it. Sides 4
    // and 8 give 32 and pass; 5 and 7 give 35 and fail.
    return height >= MIN_BOX_SIDE && width >= MIN_BOX_SIDE && height <= MAX_SIDE && width <= MAX_SIDE &&
           height * width <= MAX_SIDE;
}

std::string LevelLine::DescribeShapeLimits() {
    return "box sides of " + std::to_string(MIN_BOX_SIDE) + " or more and a board side of at most " +
           std::to_string(MAX_SIDE);
}

LevelLine::Parsed LevelLine::Parse(std::string_view text) {
    const auto items = Split(Trim(text));
    if (items.size() < FIRST_CELL_ITEM)
        return Refuse(Error::TooFewItems,
                      "a level line needs at least 3 items, found " + std::to_string(items.size()));
    Parsed parsed;
    LevelLine& line = parsed.line;
    if (!ParseWhole(items[0], line.itemZero))
        return Refuse(Error::BadItemZero, "item 0 is not an integer: " + Quoted(items[0]));
    long long height = 0, width = 0;
    if (!ParseWhole(items[1], height) || !ParseWhole(items[2], width) || !ValidBoxShape(height, width))
        return Refuse(Error::BadBoxShape, "items 1 and 2 must give a box shape with " +
                                              DescribeShapeLimits() + ", found " + Quoted(items[1]) +
                                              " and " + Quoted(items[2]));
    line.boxHeight = static_cast<int>(height);
    line.boxWidth = static_cast<int>(width);
    const int n = line.Size();
    const std::size_t cells = static_cast<std::size_t>(n) * n;
    // For "2,3" the side is 6, so 3 + 36 = 39 items are needed.
    const std::size_t need = FIRST_CELL_ITEM + cells;
    const std::string shape = std::to_string(n) + "x" + std::to_string(n);
    if (items.size() < need)
        return Refuse(Error::TooFewCells, "a " + shape + " level line needs " + std::to_string(need) +
                                              " items, found " + std::to_string(items.size()));
    if (items.size() > need)
        return Refuse(Error::ItemsAfterLastCell, "a " + shape + " level line has " + std::to_string(need) +
                                                     " items, found " + std::to_string(items.size()) +
                                                     " (items after the last cell)");
    line.solution.resize(cells);
    line.clues.resize(cells);
    bool hasZero = false, hasSide = false;
    for (std::size_t i = 0; i < cells; ++i) {
        const std::string_view item = items[FIRST_CELL_ITEM + i];
        bool clue = false;
        long long value = 0;
        const Error read = ReadCell(item, clue, value);
        const int index = static_cast<int>(i);
        if (read == Error::BadClueMarker)
            return Refuse(read, CellName(index, n) +
                                    " has a bad clue marker (a clue is 't' and a value): " + Quoted(item));
        if (read != Error::None)
            return Refuse(read, CellName(index, n) + " is not a number: " + Quoted(item));
        // N itself passes here, since the line may be numbered 1 to N; the mixing test below
        // settles which numbering it is.
        if (value < 0 || value > n)
            return Refuse(Error::ValueOutOfRange, CellName(index, n) + " is not a raw value 0 to " +
                                                      std::to_string(n - 1) + ": " + Quoted(item));
        hasZero = hasZero || value == 0;
        hasSide = hasSide || value == n;
        // Fires at whichever of 0 and N comes second, so the message names the cell that broke the
        // numbering begun earlier.
        if (hasZero && hasSide)
            return Refuse(Error::MixedNumbering, CellName(index, n) + " mixes a line numbered 0 to " +
                                                     std::to_string(n - 1) + " with one numbered 1 to " +
                                                     std::to_string(n) + ": " + Quoted(item));
        // Only N changes: with side 9, a 9 becomes 0 and a 5 stays 5.
        line.solution[i] = static_cast<int>(value % n);
        line.clues[i] = clue ? line.solution[i] : -1;
    }
    return parsed;
}

}  // namespace SudokuBoardCreator
