#include "leveltool/LevelFormat.h"

#include <charconv>

#include "leveltool/InputError.h"

namespace LevelTool {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

bool ParseInt(std::string_view s, long long& value) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

std::vector<std::string_view> Split(std::string_view s) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = s.find(',', start);
        items.push_back(
            s.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return items;
}
}  // namespace

LevelPuzzle LevelFormat::ParseLevelLine(std::string_view text, const std::string& source) {
    const auto items = Split(Trim(text));
    if (items.size() < 3)
        throw InputError(source,
                         "a level line needs at least 3 items, found " + std::to_string(items.size()));
    LevelPuzzle p;
    p.source = source;
    long long rows = 0, cols = 0;
    if (!ParseInt(Trim(items[0]), p.itemZero))
        throw InputError(source, "item 0 is not an integer: '" + std::string(items[0]) + "'");
    if (!ParseInt(Trim(items[1]), rows) || !ParseInt(Trim(items[2]), cols) || rows < 1 || cols < 1 ||
        rows * cols > MAX_SIDE)
        throw InputError(source, "items 1 and 2 must give a box shape with a side of 1 to " +
                                     std::to_string(MAX_SIDE) + ", found '" + std::string(items[1]) +
                                     "' and '" + std::string(items[2]) + "'");
    p.boxRows = static_cast<int>(rows);
    p.boxCols = static_cast<int>(cols);
    const int n = p.Size();
    const std::size_t need = 3 + static_cast<std::size_t>(n) * n;
    if (items.size() < need)
        throw InputError(source, "a " + std::to_string(n) + "x" + std::to_string(n) + " level line needs " +
                                     std::to_string(need) + " items, found " + std::to_string(items.size()));
    p.clues.resize(n * n);
    p.solution.resize(n * n);
    for (int i = 0; i < n * n; ++i) {
        std::string_view item = Trim(items[3 + i]);
        const bool clue = !item.empty() && item.front() == 't';
        if (clue) item.remove_prefix(1);
        long long v = 0;
        // Only the remainder modulo the side matters, so files numbered 1..N read as well.
        if (!ParseInt(item, v) || v < 0 || v > n)
            throw InputError(source, "item " + std::to_string(3 + i) + " (row " + std::to_string(i / n) +
                                         ", column " + std::to_string(i % n) + ") is not a value 0 to " +
                                         std::to_string(n) + ": '" + std::string(items[3 + i]) + "'");
        p.solution[i] = static_cast<int>(v % n);
        p.clues[i] = clue ? p.solution[i] : -1;
    }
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
    std::string out =
        std::to_string(itemZero) + "," + std::to_string(boxRows) + "," + std::to_string(boxCols);
    for (std::size_t i = 0; i < solution.size(); ++i) {
        out += clues[i] >= 0 ? ",t" : ",";
        out += std::to_string(solution[i]);
    }
    return out;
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
