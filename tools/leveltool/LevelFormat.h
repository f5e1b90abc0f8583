#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "leveltool/LevelPuzzle.h"

namespace LevelTool {

// The two text forms of a puzzle: the game's level line ("seed,3,3,t4,5,...", read by the
// generator library's LevelLine) and the grid line, one character a cell row by row:
// "1".."9" then "A".."W" for the numbers 1..32, "0" or "." for an empty cell. A 9 x 9 grid
// line is the common 81-character form; any other box shape says its shape in front,
// "2x3:" for boxes two rows tall and three columns wide.
class LevelFormat {
public:
    // Throw InputError naming `source`.
    static LevelPuzzle ParseLevelLine(std::string_view text, const std::string& source);
    static LevelPuzzle ParseGridLine(std::string_view text, const std::string& source);

    static std::string ToLevelLine(long long itemZero, int boxRows, int boxCols,
                                   const std::vector<int>& solution, const std::vector<int>& clues);
    static std::string ToGridLine(const std::vector<int>& values, int boxRows = 3, int boxCols = 3);
};

}  // namespace LevelTool
