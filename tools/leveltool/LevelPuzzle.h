#pragma once

#include <string>
#include <vector>

namespace LevelTool {

// A puzzle as read from a level file or an 81-character line. Numbers are 0-based as on
// the generator's board; -1 is a cell to solve.
struct LevelPuzzle {
    std::string source;  // "file:line", for messages
    long long itemZero = 0;
    int boxRows = 3;
    int boxCols = 3;
    std::vector<int> clues;
    std::vector<int> solution;  // empty when the input carries none (81-character lines)

    int Size() const { return boxRows * boxCols; }
    int ClueCount() const;
};

}  // namespace LevelTool
