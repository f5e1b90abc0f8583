#include <gtest/gtest.h>

#include "generator/StrategySolver.h"
#include "generator/SudokuCreatorAction.h"
#include "generator/UniquenessSolver.h"

using SudokuBoardCreator::StrategySolver;
using SudokuBoardCreator::SudokuCreatorAction;
using SudokuBoardCreator::UniquenessSolver;
using Verdict = SudokuCreatorAction::Verdict;

namespace {

std::array<std::int8_t, 81> Numbers(const SudokuCreatorAction& job) {
    std::array<std::int8_t, 81> out{};
    for (int i = 0; i < 81; ++i) out[i] = static_cast<std::int8_t>(job.ActionBoard().CellAt(i).number);
    return out;
}

// A filled grid thinned at random, uniqueness kept, down to `clues`.
void ThinnedGrid(SudokuCreatorAction& job, int clues) {
    job.Init();
    job.PlaceInitialNumbers();
    ASSERT_EQ(job.SolveBoard(false, false), SudokuCreatorAction::SolveBoardResult::Success);
    job.ActionBoard().ClearUndo();
    job.ActionBoard().SetSolvedState();
    job.Thin(clues, clues, 1);
}

// Strategy flag sets that steer the thinning, from naked singles only to quads and locked
// candidates after every pair and triple: (required, rejected) by the grader's indices.
struct FlagSet {
    const char* name;
    std::vector<int> required, rejected;
};
const FlagSet FLAG_SETS[] = {
    {"singles only", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"hidden singles", {0}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"naked groups", {1, 2}, {3, 4, 5, 6, 7, 8, 9}},
    {"hidden groups", {3, 4}, {5, 6, 7, 8, 9}},
    {"quads and locked candidates", {5, 6, 7, 8}, {9}},
    {"locked candidates, no groups", {7, 8}, {1, 2, 3, 4, 5, 6, 9}},
};

void ApplyFlags(const FlagSet& set, SudokuCreatorAction& job) {
    job.LadderTier = -1;
    job.RequiredStrategies.assign(SudokuCreatorAction::STRATEGY_COUNT, false);
    job.RejectedStrategies.assign(SudokuCreatorAction::STRATEGY_COUNT, false);
    for (int s : set.required) job.RequiredStrategies[s] = true;
    for (int s : set.rejected) job.RejectedStrategies[s] = true;
}

// Puzzles from easy to beyond every strategy: the band where the difficulties part.
constexpr int CLUE_COUNTS[] = {22, 24, 26, 28, 30, 34};

}  // namespace

// The thinning steers by the strategy solver and the grade decides: where the two told
// different stories, grids would be thrown away or puzzles missed.
TEST(StrategySolverTest, GivesTheGradersVerdictForEveryFlagSetThatSteers) {
    SudokuCreatorAction job;
    job.Seed = 31;
    job.Begin();
    int verdicts[3] = {};
    for (int round = 0; round < 60; ++round) {
        ThinnedGrid(job, CLUE_COUNTS[round % std::size(CLUE_COUNTS)]);
        for (const FlagSet& set : FLAG_SETS) {
            ApplyFlags(set, job);
            const auto rejected = job.RejectedMask();
            const Verdict fast = job.Judge(rejected);
            ASSERT_EQ(fast, job.Trial(rejected)) << set.name << ", round " << round;
            ++verdicts[static_cast<int>(fast)];
        }
    }
    // Every verdict was met, so the comparison says something about each.
    for (int v : verdicts) EXPECT_GT(v, 0);
}

TEST(StrategySolverTest, SolvesOnlyPuzzlesWithOneSolution) {
    SudokuCreatorAction job;
    job.Seed = 5;
    job.Begin();
    int several = 0;
    for (int round = 0; round < 40; ++round) {
        ThinnedGrid(job, 24);
        auto numbers = Numbers(job);
        // Taking clues away until the solution is no longer unique.
        for (int i = 0; i < 81; ++i) {
            if (numbers[i] < 0) continue;
            const auto kept = numbers[i];
            numbers[i] = -1;
            if (UniquenessSolver::Count(UniquenessSolver::FromNumbers(numbers), {}) ==
                UniquenessSolver::Answer::One)
                continue;
            ++several;
            EXPECT_EQ(StrategySolver::Solve(numbers, 0x1FF, 0x1FF).level, 2) << "round " << round;
            numbers[i] = kept;
        }
    }
    EXPECT_GT(several, 100);
}

// With a watched cell the solving stops once that cell is placed again; the answer must be
// the one the whole solve gives.
TEST(StrategySolverTest, StoppingAtTheWatchedCellKeepsTheLevel) {
    struct Case {
        const char* name;
        std::uint16_t easier, allowed;
    };
    const Case cases[] = {
        {"naked singles / hidden singles", 0x000, 0x001},
        {"singles and naked subsets / hidden subsets", 0x007, 0x01F},
        {"every subset / locked candidates", 0x07F, 0x1FF},
    };
    SudokuCreatorAction job;
    job.Seed = 17;
    job.Begin();
    int compared = 0;
    for (int round = 0; round < 30; ++round) {
        ThinnedGrid(job, CLUE_COUNTS[round % std::size(CLUE_COUNTS)]);
        auto numbers = Numbers(job);
        for (const Case& c : cases) {
            const int before = StrategySolver::Solve(numbers, c.easier, c.allowed).level;
            if (before == 2) continue;
            for (int i = 0; i < 81; ++i) {
                if (numbers[i] < 0) continue;
                const auto kept = numbers[i];
                numbers[i] = -1;
                ASSERT_EQ(StrategySolver::Solve(numbers, c.easier, c.allowed, i, before).level,
                          StrategySolver::Solve(numbers, c.easier, c.allowed).level)
                    << c.name << ", round " << round << ", cell " << i;
                numbers[i] = kept;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 1000);
}
