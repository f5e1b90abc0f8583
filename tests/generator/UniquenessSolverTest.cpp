/*
 * Holds the uniqueness solver to three answers, none, one or several, by comparing it with a plain
 * solver that counts up to two and with the job's own SolveBoard run with the fast test off.
 * Boards are flat lists of 81 cells, row by row, with digits 0 to 8 and -1 for an empty cell,
 * narrowed to bytes before the solver sees them. One helper makes the mixed boards for the
 * comparison. The other tests take away candidates in a single cell, place clashing clues by hand
 * and stop a search midway.
 */
#include <gtest/gtest.h>

#include "SimpleSolver.h"
#include "TestBoards.h"
#include "generator/Difficulty.h"
#include "generator/RandomSource.h"
#include "generator/SudokuCreatorAction.h"
#include "generator/UniquenessSolver.h"

using SudokuBoardCreator::Difficulty;
using SudokuBoardCreator::RandomSource;
using SudokuBoardCreator::SudokuCreatorAction;
using SudokuBoardCreator::UniquenessSolver;
using Answer = UniquenessSolver::Answer;
using TestBoards::Flatten;

namespace {

std::array<std::int8_t, 81> ToNumbers(const std::vector<int>& grid) {
    std::array<std::int8_t, 81> out{};
    for (int i = 0; i < 81; ++i) out[i] = static_cast<std::int8_t>(grid[i]);
    return out;
}

// The row, column or box neighbours of `cell` are searched for `n`; the cell itself is left out. A
// box is a band of three rows (k / 27) and a stack of three columns (k % 9 / 3): cells 0 and 20
// both give 0 and 0, so they share one.
bool Clashes(const std::vector<int>& grid, int cell, int n) {
    for (int k = 0; k < 81; ++k) {
        const bool peer = k != cell && (k / 9 == cell / 9 || k % 9 == cell % 9 ||
                                        (k / 27 == cell / 27 && k % 9 / 3 == cell % 9 / 3));
        if (peer && grid[k] == n) return true;
    }
    return false;
}

// The caller's count stops at 2, so 2 here means two or more.
Answer FromCount(int count) {
    return count == 0 ? Answer::None : count == 1 ? Answer::One : Answer::Several;
}

// Boards of every answer: made puzzles, the same with a few clues taken away (often several
// solutions), and with a wrong number that clashes with no clue (often none).
std::vector<std::vector<int>> Boards() {
    std::vector<std::vector<int>> boards;
    // The fixed seed repeats the same draws in each run; every maker seed adds six boards, 72 in
    // all.
    RandomSource random(77);
    for (int seed = 1; seed <= 12; ++seed) {
        SudokuCreatorAction maker;
        Difficulty::Get(seed % Difficulty::COUNT).ApplyTo(maker);
        maker.Seed = seed;
        maker.Run();
        const auto puzzle = Flatten(maker.ActionBoard().unSolvedState);
        const auto solution = Flatten(maker.ActionBoard().solvedState);
        boards.push_back(puzzle);
        for (int drop = 1; drop <= 4; ++drop) {
            auto open = puzzle;
            // A draw may hit an empty cell or the same cell twice, so `drop` is the most clues
            // that go, not the exact number.
            for (int k = 0; k < drop; ++k) open[random.NextInt(81)] = -1;
            boards.push_back(open);
        }
        auto wrong = puzzle;
        for (int cell = random.NextInt(81);; cell = (cell + 1) % 81) {
            if (wrong[cell] >= 0) continue;
            // The offset of 1 to 8 can never come back to the solution's digit: from 8, a draw of
            // 0 gives 0 and a draw of 7 gives 7. A clash moves on to the next cell with a new
            // draw.
            const int n = (solution[cell] + 1 + random.NextInt(8)) % 9;
            if (Clashes(wrong, cell, n)) continue;
            wrong[cell] = n;
            break;
        }
        boards.push_back(wrong);
    }
    return boards;
}

TEST(UniquenessSolverTest, CountsAndSolutionsAgreeWithThePlainSolver) {
    int answers[3] = {};
    for (const auto& board : Boards()) {
        std::vector<int> expected;
        const int count = SimpleSolver::CountSolutions(board, 2, &expected);
        std::array<std::int8_t, 81> found{};
        const auto grid = UniquenessSolver::FromNumbers(ToNumbers(board));
        const Answer answer = UniquenessSolver::Count(grid, {}, &found);
        ASSERT_EQ(answer, FromCount(count));
        ++answers[static_cast<int>(answer)];
        // With several solutions the two solvers may meet different ones first, so grids are
        // compared only when there is one.
        if (answer == Answer::One) {
            EXPECT_EQ(found, ToNumbers(expected));
        }
    }
    // The boards must have covered every answer for the comparison to mean something.
    EXPECT_GT(answers[0], 0);
    EXPECT_GT(answers[1], 0);
    EXPECT_GT(answers[2], 0);
}

TEST(UniquenessSolverTest, CandidateFlagsTakenAwayCountAsTheyDoForTheCandidateSearch) {
    SudokuCreatorAction maker;
    maker.Seed = 3;
    maker.DesiredNumClues = 0;
    maker.Run();
    const auto puzzle = Flatten(maker.ActionBoard().unSolvedState);
    const auto solution = Flatten(maker.ActionBoard().solvedState);
    int empty = 0;
    while (puzzle[empty] >= 0) ++empty;

    // Without the solution's number in one empty cell, nothing is left; the same cell's
    // other numbers taken away changes nothing.
    for (const bool dropSolution : {true, false}) {
        SCOPED_TRACE(dropSolution ? "solution's number taken" : "other numbers taken");
        std::array<SudokuCreatorAction::SolveBoardResult, 2> results{};
        for (int fast = 0; fast < 2; ++fast) {
            SudokuCreatorAction job;
            job.UseFastUniquenessTest = fast == 1;
            TestBoards::LoadPuzzle(job, puzzle, solution);
            auto& cell = job.ActionBoard().CellAt(empty);
            // One bit per digit: for a solution digit of 4 the mask is 16, and either that bit or
            // every other candidate is cleared.
            const auto keep = 1u << solution[empty];
            job.ActionBoard().ClearPossibleNumbers(cell, dropSolution ? keep : cell.possibleNumbers & ~keep);
            results[fast] = job.SolveBoard(false, true);
        }
        EXPECT_EQ(results[0], results[1]);
        EXPECT_EQ(results[1], dropSolution ? SudokuCreatorAction::SolveBoardResult::Fail
                                           : SudokuCreatorAction::SolveBoardResult::Success);
    }
}

TEST(UniquenessSolverTest, ClashingCluesHaveNoSolutionAndAStopIsReported) {
    std::array<std::int8_t, 81> clash{};
    clash.fill(-1);
    clash[0] = 4;
    // Cells 0 and 80 share no row, column or box, so these two clues are legal.
    clash[80] = 4;
    EXPECT_EQ(UniquenessSolver::Count(UniquenessSolver::FromNumbers(clash), {}), Answer::Several);
    clash[8] = 4;  // same row as cell 0
    EXPECT_EQ(UniquenessSolver::Count(UniquenessSolver::FromNumbers(clash), {}), Answer::None);
    clash[8] = -1;
    clash[20] = 4;  // same box as cell 0
    EXPECT_EQ(UniquenessSolver::Count(UniquenessSolver::FromNumbers(clash), {}), Answer::None);

    std::array<std::int8_t, 81> empty{};
    empty.fill(-1);
    int asked = 0;
    // The callback first says stop on its fourth call, so the test also needs the solver to ask
    // that often before it settles on an answer.
    EXPECT_EQ(UniquenessSolver::Count(UniquenessSolver::FromNumbers(empty), [&] { return ++asked > 3; }),
              Answer::Stopped);
}

}  // namespace
