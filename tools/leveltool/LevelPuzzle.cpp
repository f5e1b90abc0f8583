/*
 * Counts the cells holding a number; 0 is a number too.
 */
#include "leveltool/LevelPuzzle.h"

#include <algorithm>

namespace LevelTool {

int LevelPuzzle::ClueCount() const {
    return static_cast<int>(std::count_if(clues.begin(), clues.end(), [](int v) { return v >= 0; }));
}

}  // namespace LevelTool
