#pragma once

#include <array>
#include <memory>
#include <vector>

#include "generator/GraderStrategy.h"
#include "generator/SudokuCreatorAction.h"
#include "leveltool/LevelPuzzle.h"

namespace LevelTool {

// Solves and grades single puzzles with the generator's own searches and grader, on the
// calling thread: 9 x 9 puzzles with the bitboard solver, other box shapes with the
// candidate board's search.
class PuzzleSolver {
public:
    enum class Outcome { Unique, NoSolution, Multiple };
    struct Result {
        Outcome outcome = Outcome::NoSolution;
        std::vector<int> solution;  // set when unique
    };
    struct Grading {
        bool accepted = false;
        SudokuBoardCreator::SudokuCreatorAction::GradeSummary summary;
    };

    PuzzleSolver();

    Result Solve(const LevelPuzzle& puzzle);
    // Grades the clues of `puzzle` knowing its unique solution.
    Grading Grade(const LevelPuzzle& puzzle, const std::vector<int>& solution,
                  const std::array<bool, SudokuBoardCreator::GraderStrategy::COUNT>& required,
                  const std::array<bool, SudokuBoardCreator::GraderStrategy::COUNT>& rejected);

private:
    // Places the clues on a fresh board; false when two clues clash.
    bool Load(const LevelPuzzle& puzzle);

    std::unique_ptr<SudokuBoardCreator::SudokuCreatorAction> job;
};

}  // namespace LevelTool
