#pragma once

#include <string>

#include "generator/ExplainedStep.h"

namespace LevelTool {

// One explained step as one line of the level tool: the technique, the cells and units to
// look at, the numbers, and what the step does. Cells are "r3c5" and numbers 1..N, as a
// player counts them.
//
//   hidden-single look r4c7 in box 6 numbers 5 => r4c7=5
//   pointing-pair look r1c2 r1c3 in box 1, row 1 numbers 7 => r1c5-7 r1c8-7
class StepLine {
public:
    static std::string Format(const SudokuBoardCreator::ExplainedStep& step, int size);
    static std::string CellName(int cell, int size);
    static std::string UnitName(int unit, int size);
};

}  // namespace LevelTool
