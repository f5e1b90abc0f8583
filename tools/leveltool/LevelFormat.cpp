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
    const std::string_view line = Trim(text);
    if (line.size() != 81)
        throw InputError(source, "expected 81 cells, found " + std::to_string(line.size()) + " characters");
    LevelPuzzle p;
    p.source = source;
    p.clues.resize(81);
    for (int i = 0; i < 81; ++i) {
        const char ch = line[i];
        if (ch == '0' || ch == '.')
            p.clues[i] = -1;
        else if (ch >= '1' && ch <= '9')
            p.clues[i] = ch - '1';
        else
            throw InputError(source, "column " + std::to_string(i + 1) + ": '" + std::string(1, ch) +
                                         "' is neither a digit nor '.'");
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

std::string LevelFormat::ToGridLine(const std::vector<int>& values, int size) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (size <= 9) {
            out += values[i] < 0 ? '.' : static_cast<char>('1' + values[i]);
        } else {
            if (i > 0) out += ',';
            out += values[i] < 0 ? "0" : std::to_string(values[i] + 1);
        }
    }
    return out;
}

}  // namespace LevelTool
