#include "leveltool/PuzzleSolver.h"

#include "generator/CandidateSearch.h"
#include "generator/UniquenessSolver.h"

namespace LevelTool {

using SudokuBoardCreator::CandidateSearch;
using SudokuBoardCreator::SudokuCreatorAction;
using SudokuBoardCreator::UniquenessSolver;

PuzzleSolver::PuzzleSolver() : job(std::make_unique<SudokuCreatorAction>()) {
    // A fixed seed: the answer never depends on it, and reruns print the same grading.
    job->Seed = 1;
    job->Begin();
}

bool PuzzleSolver::Load(const LevelPuzzle& puzzle) {
    job->BoxRows = puzzle.boxRows;
    job->BoxCols = puzzle.boxCols;
    job->Init();
    auto& board = job->ActionBoard();
    const int n = puzzle.Size();
    for (int i = 0; i < n * n; ++i) {
        const int v = puzzle.clues[i];
        if (v < 0) continue;
        // A clue its peers already rule out means two equal clues share a unit.
        if (!(board.CellAt(i).possibleNumbers & (1u << v))) return false;
        board.SetNumberAt(i, v);
    }
    return true;
}

PuzzleSolver::Result PuzzleSolver::Solve(const LevelPuzzle& puzzle) {
    Result result;
    if (puzzle.boxRows == 3 && puzzle.boxCols == 3) {
        // The bitboard solver proves the solution unique and hands it over in one search;
        // it also finds clashing clues.
        std::array<std::int8_t, 81> numbers{}, solution{};
        for (int i = 0; i < 81; ++i) numbers[i] = static_cast<std::int8_t>(puzzle.clues.at(i));
        switch (UniquenessSolver::Count(UniquenessSolver::FromNumbers(numbers), {}, &solution)) {
            case UniquenessSolver::Answer::One:
                result.outcome = Outcome::Unique;
                result.solution.assign(solution.begin(), solution.end());
                break;
            case UniquenessSolver::Answer::None:
            case UniquenessSolver::Answer::Stopped:
                break;
            case UniquenessSolver::Answer::Several:
                result.outcome = Outcome::Multiple;
                break;
        }
        return result;
    }
    // Other shapes: guessing after naked and hidden singles, which wide boards need.
    switch (CandidateSearch::Count(puzzle.boxRows, puzzle.boxCols, puzzle.clues,
                                   CandidateSearch::Clock::time_point::max(), &result.solution)) {
        case CandidateSearch::Answer::One:
            result.outcome = Outcome::Unique;
            break;
        case CandidateSearch::Answer::Several:
            result.outcome = Outcome::Multiple;
            break;
        default:
            result.solution.clear();
            break;
    }
    return result;
}

PuzzleSolver::Grading PuzzleSolver::Grade(
    const LevelPuzzle& puzzle, const std::vector<int>& solution,
    const std::array<bool, SudokuBoardCreator::GraderStrategy::COUNT>& required,
    const std::array<bool, SudokuBoardCreator::GraderStrategy::COUNT>& rejected) {
    Grading grading;
    if (!Load(puzzle)) return grading;
    auto& board = job->ActionBoard();
    const int n = puzzle.Size();
    board.solvedState.assign(n, std::vector<int>(n));
    for (int i = 0; i < n * n; ++i) board.solvedState[i / n][i % n] = solution.at(i);
    board.SetUnSolvedState();
    job->RequiredStrategies.assign(required.begin(), required.end());
    job->RejectedStrategies.assign(rejected.begin(), rejected.end());
    grading.accepted = job->Grade();
    grading.summary = job->Summary();
    return grading;
}

}  // namespace LevelTool
