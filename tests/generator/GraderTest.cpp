/*
 * Tests the grader in two ways. The GraderTest cases generate a puzzle under strategy rules, load
 * its clues and solution into another job and grade it under different rules, then look at the
 * verdict, the summary and the last log line. The PatternTest cases skip grading: they strike
 * candidates from an empty board until one pattern stands out, call a single finder and read which
 * candidates are left. Numbers are raw, 0 to 8, throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "SimpleSolver.h"
#include "TestBoards.h"
#include "generator/GraderStrategy.h"
#include "generator/SudokuCreatorAction.h"

using SudokuBoardCreator::ActionBoard;
using SudokuBoardCreator::GraderStrategy;
using SudokuBoardCreator::SudokuCreatorAction;
using TestBoards::Flatten;

namespace {

// Both lists have 81 entries in row order; an empty cell among the clues is -1.
struct Puzzle {
    std::vector<int> clues, solution;
};

// A generated puzzle with the given rules; the generator itself is tested elsewhere.
Puzzle Generated(int seed, int clues, std::vector<int> required, std::vector<int> rejected) {
    SudokuCreatorAction job;
    TestBoards::RunJob(job, seed, clues, required, rejected);
    EXPECT_EQ(job.Error, "");
    return {Flatten(job.ActionBoard().unSolvedState), Flatten(job.ActionBoard().solvedState)};
}

// Indices into the strategy flags. Naked singles have no index here, so rejecting these ten leaves
// them as the sole way to solve a puzzle.
const std::vector<int> ALL_BUT_NAKED_SINGLES = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Pass a job in out to set its logger beforehand or to read its summary and board afterwards;
// otherwise a local job is used and dropped. The flags are set after the puzzle is loaded and
// before Grade() reads them.
bool Grade(const Puzzle& p, std::vector<int> required, std::vector<int> rejected,
           SudokuCreatorAction* out = nullptr) {
    SudokuCreatorAction local;
    SudokuCreatorAction& job = out ? *out : local;
    TestBoards::LoadPuzzle(job, p.clues, p.solution);
    for (int s : required) job.RequiredStrategies[s] = true;
    for (int s : rejected) job.RejectedStrategies[s] = true;
    return job.Grade();
}

TEST(GraderTest, WithNothingRejectedOrRequiredEveryPuzzleIsAcceptedAndSolved) {
    const Puzzle hard = Generated(11, 20, {GraderStrategy::RandomPlacements}, {});
    SudokuCreatorAction job;
    EXPECT_TRUE(Grade(hard, {}, {}, &job));
    // Requiring random placements during generation guarantees a puzzle that the other strategies
    // cannot finish, which this count confirms.
    EXPECT_GT(job.Summary().totals[GraderStrategy::RandomPlacements], 0);
    EXPECT_EQ(TestBoards::Numbers(job.ActionBoard()), hard.solution);
}

TEST(GraderTest, AnyRejectedStrategyTurnsBeingStuckIntoRejection) {
    const Puzzle hard = Generated(11, 20, {GraderStrategy::RandomPlacements}, {});
    SudokuCreatorAction job;
    job.SetPrintVerboseLogs(true);
    std::string last;
    job.Logger = [&](const std::string& line) { last = line; };
    // The rejected strategy is not the one the puzzle gets stuck on. Rejecting anything at all
    // forbids the fallback to random placements, which is why their total stays 0 below.
    EXPECT_FALSE(Grade(hard, {}, {GraderStrategy::HiddenSingles}, &job));
    EXPECT_EQ(last, "Rejecting because a rejected strategy was needed to solve the puzzle");
    EXPECT_EQ(job.Summary().totals[GraderStrategy::RandomPlacements], 0);
    EXPECT_FALSE(Grade(hard, {}, {GraderStrategy::RandomPlacements}));
}

TEST(GraderTest, RequiredStrategiesMustBeUsed) {
    const Puzzle nakedOnly = Generated(12, 45, {}, ALL_BUT_NAKED_SINGLES);
    SudokuCreatorAction job;
    job.SetPrintVerboseLogs(true);
    std::string last;
    job.Logger = [&](const std::string& line) { last = line; };
    // The puzzle was generated with all ten strategies rejected, so it falls to naked singles and
    // a hidden single is never used.
    EXPECT_FALSE(Grade(nakedOnly, {GraderStrategy::HiddenSingles}, {}, &job));
    EXPECT_EQ(last, "Rejecting because a required strategy was not used");
    // Required and rejected at once: left out of the required check.
    EXPECT_TRUE(Grade(nakedOnly, {GraderStrategy::HiddenSingles}, {GraderStrategy::HiddenSingles}));

    // One used strategy of those required is enough.
    const Puzzle singles = Generated(13, 30, {GraderStrategy::HiddenSingles}, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    SudokuCreatorAction graded;
    EXPECT_TRUE(Grade(singles, {GraderStrategy::HiddenSingles, GraderStrategy::NakedPairs}, {}, &graded));
    EXPECT_GT(graded.Summary().totals[GraderStrategy::HiddenSingles], 0);
    // Naked pairs stay unused, yet the grade passed: the required strategies are alternatives, not
    // a list to complete.
    EXPECT_EQ(graded.Summary().totals[GraderStrategy::NakedPairs], 0);
}

TEST(GraderTest, FullGridNeedsNoStepAndFailsOnlyARequirement) {
    Puzzle full = Generated(14, 81, {}, {});
    EXPECT_EQ(full.clues, full.solution);
    SudokuCreatorAction job;
    // Rejections cannot matter when no step is taken, whereas a requirement must fail because
    // nothing was used.
    EXPECT_TRUE(Grade(full, {}, ALL_BUT_NAKED_SINGLES, &job));
    EXPECT_EQ(job.Summary().totalSteps, 0);
    EXPECT_FALSE(Grade(full, {GraderStrategy::NakedPairs}, {}));
}

TEST(GraderTest, SummaryHasTwelveLinesInOrder) {
    const Puzzle p = Generated(15, 30, {}, {});
    SudokuCreatorAction job;
    job.SetPrintLogs(true);
    std::vector<std::string> log;
    job.Logger = [&](const std::string& line) { log.push_back(line); };
    ASSERT_TRUE(Grade(p, {}, {}, &job));
    ASSERT_EQ(log.size(), 1u);
    const char* labels[] = {
        "totalSteps: ",        "totalNakedSingles: ",  "totalHiddenSingles: ",     "totalNakedPairs: ",
        "totalNakedTriples: ", "totalHiddenPairs: ",   "totalHiddenTriples: ",     "totalNakedQuads: ",
        "totalHiddenQuads: ",  "totalPointingPairs: ", "totalBoxLineReductions: ", "totalRandomPlacements: "};
    // Start of the current line within the summary. If a line break were missing, find would give
    // npos and adding 1 would wrap to 0, so the next label or the final size check would fail.
    std::size_t at = 0;
    for (const char* label : labels) {
        ASSERT_EQ(log[0].compare(at, std::strlen(label), label), 0) << label;
        at = log[0].find('\n', at) + 1;
    }
    EXPECT_EQ(at, log[0].size());
    // The first label, "totalSteps: ", is 12 characters long, and stoi stops at the line break
    // after the number.
    EXPECT_EQ(job.Summary().totalSteps, std::stoi(log[0].substr(12)));
}

// Hand-made candidate patterns on an empty board: every cell starts with all nine.
class PatternTest : public ::testing::Test {
protected:
    void SetUp() override {
        job.Begin();
        job.Init();
    }
    ActionBoard& Board() { return job.ActionBoard(); }
    // Strikes all candidates but the given ones, so Keep(0, 4, {3, 4}) leaves "3_4".
    void Keep(int row, int col, std::vector<int> numbers) {
        for (int n = 0; n < 9; ++n)
            if (std::find(numbers.begin(), numbers.end(), n) == numbers.end())
                Board().RemovePossibleNumber(row, col, n);
    }
    // Strikes the given numbers from the listed columns of one row, leaving the other candidates
    // there alone.
    void Drop(int row, std::vector<int> cols, std::vector<int> numbers) {
        for (int c : cols)
            for (int n : numbers) Board().RemovePossibleNumber(row, c, n);
    }
    std::string Candidates(int row, int col) { return Board().cells[row][col].PossibleNumbersStr(); }
    SudokuCreatorAction job;
};

TEST_F(PatternTest, NakedPairThatStrikesNothingIsRememberedAndTheNextOneIsFound) {
    Keep(0, 0, {1, 2});
    Keep(0, 1, {1, 2});
    Drop(0, {2, 3, 4, 5, 6, 7, 8}, {1, 2});  // the first pair has nothing to strike in its row
    Keep(0, 4, {3, 4});
    Keep(0, 5, {3, 4});
    // One call stops at the first pair it meets in the row, even though that pair strikes nothing
    // there. It has to be marked as seen, or later calls would stop at it again and never get to
    // the pair in columns 4 and 5.
    job.FindNakedGroups(2);
    EXPECT_EQ(Candidates(0, 6), "0_3_4_5_6_7_8") << "only the first pair of the row was looked at";
    EXPECT_TRUE(Board().cells[0][0].nakedGroups != 0);
    job.FindNakedGroups(2);
    // 3 and 4 are gone from the rest of the row, while the pair's own cells keep them.
    EXPECT_EQ(Candidates(0, 6), "0_5_6_7_8");
    EXPECT_EQ(Candidates(0, 4), "3_4");
}

TEST_F(PatternTest, HiddenPairInOneRowDoesNotHideTheSameNumbersInAnotherRow) {
    Drop(0, {2, 3, 4, 5, 6, 7, 8}, {2, 5});  // 2 and 5 only in (0,0), (0,1)
    Drop(3, {0, 1, 2, 3, 6, 7, 8}, {2, 5});  // and only in (3,4), (3,5)
    // Both rows hold the hidden pair 2 and 5. Remembering a pair by its numbers alone would make
    // row 0 hide the one in row 3, leaving extra candidates in (3,4) and (3,5).
    EXPECT_GT(job.FindHiddenGroups(2), 0);
    EXPECT_EQ(Candidates(0, 0), "2_5");
    EXPECT_EQ(Candidates(0, 1), "2_5");
    EXPECT_EQ(Candidates(3, 4), "2_5");
    EXPECT_EQ(Candidates(3, 5), "2_5");
    EXPECT_EQ(job.FindHiddenGroups(2), 0) << "found groups are not counted again";
}

TEST_F(PatternTest, PointingPairAndBoxLineReductionStrikeOutsideTheirUnit) {
    // 7 in box 0 only in row 0: strike it from the rest of row 0.
    for (int r = 1; r < 3; ++r) Drop(r, {0, 1, 2}, {7});
    // 3 in column 8 only in box 8: strike it from the rest of box 8.
    for (int r = 0; r < 6; ++r) Board().RemovePossibleNumber(r, 8, 3);
    EXPECT_GT(job.FindPointingPairs(), 0);
    // Bit n of the mask stands for raw number n, so 1u << 7 tests for 7. Cell (0,5) shares row 0
    // with the pointing cells and loses it; (1,5) lies in another row and must keep it.
    EXPECT_EQ(Board().cells[0][5].possibleNumbers & (1u << 7), 0u);
    EXPECT_NE(Board().cells[1][5].possibleNumbers & (1u << 7), 0u);
    EXPECT_GT(job.FindBoxLineReductions(), 0);
    // Cell (7,6) is in box 8 but outside column 8, so it loses the 3; (7,8) lies in the column
    // itself and keeps it.
    EXPECT_EQ(Board().cells[7][6].possibleNumbers & (1u << 3), 0u);
    EXPECT_NE(Board().cells[7][8].possibleNumbers & (1u << 3), 0u);
    EXPECT_EQ(job.FindPointingPairs() + job.FindBoxLineReductions(), 0) << "remembered, not found again";
}

}  // namespace
