/*
 * Turns the text forms into LevelPuzzle values and back. The level line is left to the generator
 * library's LevelLine, with its fields copied across and its failures rethrown as InputError. The
 * grid line is handled here: an optional shape in front sets the box size, which fixes the number
 * of cells and the largest number allowed. Parsing either gives a whole puzzle or throws.
 */
#include "leveltool/LevelFormat.h"

#include <charconv>

#include "generator/LevelLine.h"
#include "leveltool/InputError.h"

namespace LevelTool {

using SudokuBoardCreator::LevelLine;

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

// The number must fill the whole text: "3a" stops early and fails, as do an empty text, a leading
// plus and a value too large for an int.
bool ParseWhole(std::string_view s, int& value) {
    if (s.empty()) return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

// Differs from -1, which is a valid empty cell.
constexpr int NOT_A_CELL = -2;

// "0" and "." are empty (-1); "1".."9" and "A".."W" (or "a".."w") the numbers 0..31.
int CellValue(char ch) {
    if (ch == '0' || ch == '.') return -1;
    if (ch >= '1' && ch <= '9') return ch - '1';
    if (ch >= 'A' && ch <= 'W') return 9 + (ch - 'A');
    if (ch >= 'a' && ch <= 'w') return 9 + (ch - 'a');
    return NOT_A_CELL;
}

// The inverse of CellValue: 8 gives '9', 9 gives 'A' and 31 gives 'W'. Empty cells are written as
// '.', never as '0'.
char CellChar(int value) {
    if (value < 0) return '.';
    return value < 9 ? static_cast<char>('1' + value) : static_cast<char>('A' + (value - 9));
}
}  // namespace

LevelPuzzle LevelFormat::ParseLevelLine(std::string_view text, const std::string& source) {
    const auto parsed = LevelLine::Parse(text);
    if (!parsed.Ok()) throw InputError(source, parsed.message);
    LevelPuzzle p;
    p.source = source;
    p.itemZero = parsed.line.itemZero;
    p.boxRows = parsed.line.boxHeight;
    p.boxCols = parsed.line.boxWidth;
    p.clues = parsed.line.clues;
    p.solution = parsed.line.solution;
    return p;
}

LevelPuzzle LevelFormat::ParseGridLine(std::string_view text, const std::string& source) {
    std::string_view line = Trim(text);
    LevelPuzzle p;
    p.source = source;
    // Without a colon the puzzle keeps its default 3x3 boxes.
    if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        const auto shape = line.substr(0, colon);
        const auto x = shape.find('x');
        int rows = 0, cols = 0;
        // The split is at the first 'x', so "3x3x3:" leaves "3x3" as the columns, which is not a
        // whole number.
        if (x == std::string_view::npos || !ParseWhole(shape.substr(0, x), rows) ||
            !ParseWhole(shape.substr(x + 1), cols) || !LevelLine::ValidBoxShape(rows, cols))
            throw InputError(source, "'" + std::string(shape) + ":' is not a box shape with " +
                                         LevelLine::DescribeShapeLimits());
        p.boxRows = rows;
        p.boxCols = cols;
        line.remove_prefix(colon + 1);
    }
    // Must follow the shape: "2x3:" gives n = 6 and 36 cells, no shape gives 9 and 81.
    const int n = p.Size();
    const std::size_t cells = static_cast<std::size_t>(n) * n;
    if (line.size() != cells)
        throw InputError(source, "expected " + std::to_string(cells) + " cells, found " +
                                     std::to_string(line.size()) + " characters");
    p.clues.resize(cells);
    for (std::size_t i = 0; i < cells; ++i) {
        const int value = CellValue(line[i]);
        // Letters are valid characters but may be too large for the grid: 'A' is 9, refused at n =
        // 9 and accepted at n = 10. An empty cell is -1 and passes.
        if (value == NOT_A_CELL || value >= n)
            throw InputError(source, "column " + std::to_string(i + 1) + ": '" + std::string(1, line[i]) +
                                         "' is not a number 1 to " + std::to_string(n) + " nor '.'");
        p.clues[i] = value;
    }
    return p;
}

std::string LevelFormat::ToLevelLine(long long itemZero, int boxRows, int boxCols,
                                     const std::vector<int>& solution, const std::vector<int>& clues) {
    LevelLine line;
    line.itemZero = itemZero;
    line.boxHeight = boxRows;
    line.boxWidth = boxCols;
    line.solution = solution;
    line.clues = clues;
    return line.ToText();
}

std::string LevelFormat::ToGridLine(const std::vector<int>& values, int boxRows, int boxCols) {
    std::string out;
    // The shape is left out for 3x3 because ParseGridLine assumes it, so the line reads back as
    // the same grid.
    if (boxRows != 3 || boxCols != 3) out = std::to_string(boxRows) + "x" + std::to_string(boxCols) + ":";
    for (int v : values) out += CellChar(v);
    return out;
}

}  // namespace LevelTool
