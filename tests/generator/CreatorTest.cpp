/*
 * Runs the puzzle generator from fixed seeds and checks what it leaves behind: clues, solution,
 * log lines, attempt count and error text. Most tests call Run() on the test's thread; those about
 * stopping use StartAction() and wait for Stopped() before reading results. The thinning fixture
 * goes through the filling stages by hand, so that RemoveNumbers can be tested alone. Solution
 * counts come from SimpleSolver, which serves as the reference for the generator's own uniqueness
 * tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "SimpleSolver.h"
#include "TestBoards.h"
#include "generator/Difficulty.h"
#include "generator/SudokuCreatorAction.h"

using SudokuBoardCreator::Difficulty;
using SudokuBoardCreator::SudokuCreatorAction;
using Result = SudokuCreatorAction::SolveBoardResult;
using TestBoards::Flatten;

namespace {

// Returns the clues of a finished puzzle as 81 raw numbers, row by row, with -1 for an empty cell.
// A failed job is reported here, yet the caller still gets whatever the board holds.
std::vector<int> Make(int seed, int difficulty) {
    SudokuCreatorAction job;
    Difficulty::Get(difficulty).ApplyTo(job);
    job.Seed = seed;
    job.Run();
    EXPECT_EQ(job.Error, "");
    return Flatten(job.ActionBoard().unSolvedState);
}

TEST(CreatorTest, SameSeedGivesSamePuzzleAndClockSeedsDiffer) {
    EXPECT_EQ(Make(12345, 3), Make(12345, 3));
    EXPECT_NE(Make(12345, 3), Make(12346, 3));
    // Seed 0 does not fix the sequence: two runs with it must differ.
    EXPECT_NE(Make(0, 0), Make(0, 0));
}

TEST(CreatorTest, EveryDifficultyGivesUniquePuzzlesWhoseCluesAgreeWithTheSolution) {
    for (const auto& d : Difficulty::All()) {
        for (int seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::string(d.name) + " seed " + std::to_string(seed));
            SudokuCreatorAction job;
            d.ApplyTo(job);
            job.Seed = seed;
            job.Run();
            ASSERT_EQ(job.Error, "");
            const auto puzzle = Flatten(job.ActionBoard().unSolvedState);
            const auto solution = Flatten(job.ActionBoard().solvedState);
            std::vector<int> found;
            ASSERT_EQ(SimpleSolver::CountSolutions(puzzle, 2, &found), 1);
            EXPECT_EQ(found, solution);
            int clues = 0;
            for (int i = 0; i < 81; ++i) {
                if (puzzle[i] < 0) continue;
                ++clues;
                EXPECT_EQ(puzzle[i], solution[i]);
            }
            EXPECT_GE(clues, d.desiredNumClues);
            // unSolvedState keeps the clues, while the board itself has been played to the end by
            // the grader, so its numbers must equal the solution.
            EXPECT_EQ(TestBoards::Numbers(job.ActionBoard()), solution)
                << "the grader leaves the grid solved";
        }
    }
}

// Hard and Expert puzzles are often thinned below the target and given clues back, with
// ratings of removals that stop early on the way; a fresh rating of the clues alone must
// agree, and the grader still finishes them.
TEST(CreatorTest, AcceptedPuzzlesPassAFreshRatingAndGradeOfTheirCluesAlone) {
    for (const int difficulty : {3, 4}) {
        const Difficulty& d = Difficulty::Get(difficulty);
        for (int seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(std::string(d.name) + " seed " + std::to_string(seed));
            SudokuCreatorAction made;
            d.ApplyTo(made);
            made.Seed = seed;
            made.Run();
            ASSERT_EQ(made.Error, "");
            const auto puzzle = Flatten(made.ActionBoard().unSolvedState);
            const auto solution = Flatten(made.ActionBoard().solvedState);
            SudokuCreatorAction fresh;
            // The second job gets the clues and solution but none of the first job's ratings, so a
            // rating carried over wrongly during thinning would show up as a difference.
            TestBoards::LoadPuzzle(fresh, puzzle, solution);
            d.ApplyTo(fresh);
            EXPECT_TRUE(fresh.Grade());
            const auto rating = SudokuBoardCreator::LadderRater::Rate(3, 3, puzzle);
            EXPECT_EQ(rating.tier, d.index);
            // The tier alone could agree by luck; equal use counts show that the rating kept by
            // the generator belongs to the final clues.
            EXPECT_EQ(rating.uses, made.LadderRating().uses);
            // Empty cells hold -1, so 81 minus their count is the number of clues: 51 empty cells
            // mean 30 clues.
            EXPECT_GE(81 - static_cast<int>(std::count(puzzle.begin(), puzzle.end(), -1)), d.desiredNumClues);
        }
    }
}

TEST(CreatorTest, FullClueTargetRemovesNothingAndGradesInZeroSteps) {
    SudokuCreatorAction job;
    job.Seed = 3;
    job.DesiredNumClues = 81;
    job.SetPrintLogs(true);
    std::vector<std::string> log;
    job.Logger = [&](const std::string& line) { log.push_back(line); };
    job.Run();
    EXPECT_EQ(job.Attempts(), 1);
    EXPECT_EQ(job.ActionBoard().unSolvedState, job.ActionBoard().solvedState);
    EXPECT_EQ(job.Summary().totalSteps, 0);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "[SudokuCreatorAction]  numCluesRemaining 81__81");
    // The 14 characters are "totalSteps: " (12), the digit 0 and the line break, so a total such
    // as 05 or 0.0 would not match.
    EXPECT_EQ(log[1].substr(0, 14), "totalSteps: 0\n");
}

// One filled grid of a fixed seed, then thinning by hand.
class ThinningTest : public ::testing::Test {
protected:
    // The seed has to be set before Begin, and the solved state is recorded while the grid is
    // still full. Calling this twice with the same seed gives two jobs the same grid to thin. A
    // failed ASSERT_EQ leaves just this helper, not the calling test.
    void Fill(SudokuCreatorAction& job) {
        job.Seed = 99;
        job.Begin();
        job.Init();
        job.PlaceInitialNumbers();
        ASSERT_EQ(job.SolveBoard(true, false), Result::Success);
        job.ActionBoard().ClearUndo();
        job.ActionBoard().SetSolvedState();
    }
    static int Clues(const SudokuCreatorAction& job) { return 81 - job.ActionBoard().EmptyCount(); }
};

TEST_F(ThinningTest, AClueTargetBelowReachIsKeptUnlessForced) {
    SudokuCreatorAction loose;
    Fill(loose);
    // Returns true although more than 17 clues stay: without ForceNumClues the target is a wish,
    // and uniqueness comes first.
    EXPECT_TRUE(loose.RemoveNumbers(17));
    EXPECT_GT(Clues(loose), 17);
    EXPECT_EQ(SimpleSolver::CountSolutions(TestBoards::Numbers(loose.ActionBoard()), 2), 1);

    SudokuCreatorAction forced;
    forced.ForceNumClues = true;
    Fill(forced);
    // Forcing changes the verdict, not the removals, so the clue count equals that of the loose
    // run.
    EXPECT_FALSE(forced.RemoveNumbers(17));
    EXPECT_EQ(Clues(forced), Clues(loose)) << "same seed, same thinning";

    SudokuCreatorAction reachable;
    reachable.ForceNumClues = true;
    Fill(reachable);
    EXPECT_TRUE(reachable.RemoveNumbers(40));
    EXPECT_EQ(Clues(reachable), 40);
}

// The stop is sent from inside the job's own log callback, which ties it to a known point of the
// run instead of to thread timing.
TEST(CreatorTest, StopDuringThinningEndsWithoutErrorOrPuzzle) {
    SudokuCreatorAction job;
    job.Seed = 5;
    job.DesiredNumClues = 20;
    // The thinning announces itself on the log before its first removal.
    job.Logger = [&](const std::string& line) {
        if (line.find("numCluesRemaining") != std::string::npos) job.Stop();
    };
    job.StartAction();
    while (!job.Stopped()) std::this_thread::yield();
    EXPECT_EQ(job.Error, "");
    EXPECT_TRUE(job.ActionBoard().unSolvedState.empty()) << "never graded";
    EXPECT_EQ(job.ActionBoard().EmptyCount(), 0) << "the first removal never happened";
    EXPECT_EQ(job.Attempts(), 1);
}

// A clock that runs out for the first fillings only.
class SlowStartJob : public SudokuCreatorAction {
public:
    // Number of attempts that see an expired clock; with 2, attempts 1 and 2 time out and attempt
    // 3 can finish.
    int slowFillings = 2;
    mutable int lastAttempt = 0;

protected:
    // 1e9 seconds is far beyond any RestartTimeout used here, and 0.0 never reaches it, so the
    // result does not depend on the speed of the machine.
    double StopwatchSeconds() const override { return Attempts() <= slowFillings ? 1e9 : 0.0; }
};

TEST(CreatorTest, FillingTimeoutRestartsWithAFreshAttempt) {
    SlowStartJob job;
    job.Seed = 8;
    job.RestartTimeout = 0.5f;
    job.DesiredNumClues = 30;
    job.Run();
    EXPECT_EQ(job.Error, "");
    // Two fillings timed out and the third succeeded.
    EXPECT_EQ(job.Attempts(), 3);
    EXPECT_EQ(SimpleSolver::CountSolutions(Flatten(job.ActionBoard().unSolvedState), 2), 1);
}

TEST(CreatorTest, EndlessTimeoutsRunUntilStopped) {
    SlowStartJob job;
    // More attempts than the test will ever reach, so no filling gets a working clock.
    job.slowFillings = 1 << 30;
    job.RestartTimeout = 0.5f;
    job.StartAction();
    while (job.Attempts() < 5) std::this_thread::yield();
    // Sent once the count has reached five, which proves that the job kept restarting after its
    // timeouts.
    job.Stop();
    while (!job.Stopped()) std::this_thread::yield();
    EXPECT_EQ(job.Error, "");
    EXPECT_TRUE(job.ActionBoard().solvedState.empty());
}

TEST(CreatorTest, ShortStrategyListEndsTheJobWithAnError) {
    SudokuCreatorAction job;
    job.Seed = 4;
    // Nine entries are too few, since strategy indices go up to 9 and need ten. The failure must
    // end up in Error and the job must still count as stopped.
    job.RequiredStrategies.resize(9);
    job.Run();
    EXPECT_NE(job.Error.find("while grading"), std::string::npos) << job.Error;
    EXPECT_TRUE(job.Stopped());
}

// The bitboard uniqueness test must give the candidate board's answer on every kind of board.
TEST(CreatorTest, FastUniquenessTestAgreesWithTheCandidateSearch) {
    SudokuCreatorAction maker;
    Difficulty::Get(5).ApplyTo(maker);
    maker.Seed = 21;
    maker.Run();
    const auto puzzle = Flatten(maker.ActionBoard().unSolvedState);
    const auto solution = Flatten(maker.ActionBoard().solvedState);

    std::vector<std::pair<std::string, std::vector<int>>> cases;
    cases.emplace_back("unique", puzzle);
    auto open = puzzle;
    // Takes away the first two clues in reading order. Whether this leaves one solution or several
    // is not assumed; SimpleSolver decides below.
    for (int i = 0, dropped = 0; i < 81 && dropped < 2; ++i)
        if (open[i] >= 0) open[i] = -1, ++dropped;
    cases.emplace_back("two clues fewer", open);
    // A number that clashes with no clue, yet leads nowhere.
    auto clashes = [](const std::vector<int>& g, int cell, int n) {
        for (int k = 0; k < 81; ++k) {
            // Two cells are peers when they share a row, column or box. Dividing by 27 gives the
            // band of three rows, and k % 9 / 3 the band of three columns: cells 30 and 40 both
            // give 1 and 1, so they share the middle box.
            const bool peer = k != cell && (k / 9 == cell / 9 || k % 9 == cell % 9 ||
                                            (k / 27 == cell / 27 && k % 9 / 3 == cell % 9 / 3));
            if (peer && g[k] == n) return true;
        }
        return false;
    };
    // Puts a number other than the solution's into the first empty cell where one fits its peers.
    // As the puzzle has one solution, that number cannot be completed. n reaching 9 means the cell
    // offers no such number, and the search moves on to the next one.
    auto wrong = puzzle;
    for (int i = 0; i < 81; ++i) {
        if (wrong[i] >= 0) continue;
        int n = 0;
        while (n < 9 && (n == solution[i] || clashes(wrong, i, n))) ++n;
        if (n < 9) {
            wrong[i] = n;
            break;
        }
    }
    cases.emplace_back("no solution", wrong);
    cases.emplace_back("empty", std::vector<int>(81, -1));

    for (const auto& [name, grid] : cases) {
        SCOPED_TRACE(name);
        Result answers[2];
        for (int fast = 0; fast < 2; ++fast) {
            SudokuCreatorAction job;
            // Index 0 holds the answer of the candidate search and index 1 that of the fast test.
            job.UseFastUniquenessTest = fast == 1;
            job.Begin();
            job.Init();
            for (int i = 0; i < 81; ++i)
                if (grid[i] >= 0) job.ActionBoard().SetNumberAt(i, grid[i]);
            const auto before = TestBoards::Numbers(job.ActionBoard());
            // With these flags SolveBoard answers how many solutions there are and must take back
            // its own placements; the filling in ThinningTest passes the opposite flags.
            answers[fast] = job.SolveBoard(false, true);
            EXPECT_EQ(TestBoards::Numbers(job.ActionBoard()), before) << "the board is left as it was";
        }
        EXPECT_EQ(answers[0], answers[1]);
        const int count = SimpleSolver::CountSolutions(grid, 2);
        // One solution is Success, none is Fail, and two or more is FailAll, so "several" must not
        // be mistaken for "none".
        EXPECT_EQ(answers[1], count == 1 ? Result::Success : count == 0 ? Result::Fail : Result::FailAll);
    }
}

}  // namespace
