/*
 * Builds the text for one explained step: technique, focus cells, units, numbers, then the effect
 * after "=>". Cells, units and numbers are zero-based in the step and gain one only when printed.
 */
#include "leveltool/StepLine.h"

#include "generator/LadderTechnique.h"

namespace LevelTool {

using SudokuBoardCreator::ExplainedStep;

namespace {

std::string NumbersText(SudokuBoardCreator::CandidateGrid::Mask mask) {
    std::string text;
    for (int number : ExplainedStep::NumbersOf(mask)) text += (text.empty() ? "" : ",") + std::to_string(number + 1);
    return text;
}

}  // namespace

std::string StepLine::CellName(int cell, int size) {
    // Cells count row by row: on size 9, cell 33 is 33 / 9 = 3 and 33 % 9 = 6, so "r4c7".
    return "r" + std::to_string(cell / size + 1) + "c" + std::to_string(cell % size + 1);
}

std::string StepLine::UnitName(int unit, int size) {
    static const char* const KINDS[] = {"row", "column", "box"};
    // Units run rows, columns, boxes, `size` of each, so `unit` must be below 3 * size. On size 9,
    // unit 23 gives kind 2 and index 5: "box 6".
    return std::string(KINDS[unit / size]) + " " + std::to_string(unit % size + 1);
}

std::string StepLine::Format(const ExplainedStep& step, int size) {
    std::string line = step.kind == ExplainedStep::Kind::WrongDigit
                           ? std::string("wrong-digit")
                           : std::string(SudokuBoardCreator::LadderTechnique::Name(step.technique));
    line += " look";
    for (int cell : step.focus) line += " " + CellName(cell, size);
    for (std::size_t i = 0; i < step.units.size(); ++i)
        line += (i == 0 ? " in " : ", ") + UnitName(step.units[i], size);
    line += " numbers " + NumbersText(step.numbers) + " =>";
    switch (step.kind) {
        case ExplainedStep::Kind::WrongDigit:
            line += " clear " + CellName(step.cell, size);
            break;
        case ExplainedStep::Kind::Place:
            line += " " + CellName(step.cell, size) + "=" + std::to_string(step.number + 1);
            break;
        case ExplainedStep::Kind::Eliminate:
            // Each cell lists its own struck numbers, joined by commas.
            for (const auto& [cell, struck] : step.eliminations)
                line += " " + CellName(cell, size) + "-" + NumbersText(struck);
            break;
    }
    return line;
}

}  // namespace LevelTool
