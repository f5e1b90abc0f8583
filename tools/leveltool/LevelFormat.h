#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "leveltool/LevelPuzzle.h"

namespace LevelTool {

// The two text forms of a puzzle: the game's level line ("seed,3,3,t4,5,...", a "t" marks
// a clue, values are the solution's raw numbers) and the common 81-character line
// ("0" or "." for an empty cell).
class LevelFormat {
public:
    // Throws InputError naming `source`.
    static LevelPuzzle ParseLevelLine(std::string_view text, const std::string& source);
    static LevelPuzzle ParseGridLine(std::string_view text, const std::string& source);

    static std::string ToLevelLine(long long itemZero, int boxRows, int boxCols,
                                   const std::vector<int>& solution, const std::vector<int>& clues);
    // Digits 1..9 for a 9 x 9 grid or smaller, otherwise 1-based numbers joined by ",".
    static std::string ToGridLine(const std::vector<int>& values, int size);
};

}  // namespace LevelTool
