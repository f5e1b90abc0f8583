#include <gtest/gtest.h>

#include "SimpleSolver.h"
#include "generator/CandidateSearch.h"
#include "generator/SudokuCreatorAction.h"

using SudokuBoardCreator::CandidateSearch;
using SudokuBoardCreator::SudokuCreatorAction;
using Answer = CandidateSearch::Answer;

namespace {

const auto NO_LIMIT = CandidateSearch::Clock::time_point::max();

// A unique puzzle of the box shape, with its solution, made by the generator.
std::pair<std::vector<int>, std::vector<int>> Made(int h, int w, int seed) {
    SudokuCreatorAction job;
    job.BoxRows = h;
    job.BoxCols = w;
    job.DesiredNumClues = 0;
    job.Seed = seed;
    job.Run();
    EXPECT_EQ(job.Error, "");
    std::vector<int> puzzle, solution;
    for (const auto& row : job.ActionBoard().unSolvedState)
        puzzle.insert(puzzle.end(), row.begin(), row.end());
    for (const auto& row : job.ActionBoard().solvedState)
        solution.insert(solution.end(), row.begin(), row.end());
    return {puzzle, solution};
}

TEST(CandidateSearchTest, CountsNoneOneOrSeveralAndStopsAtItsDeadline) {
    for (auto [h, w] : std::vector<std::pair<int, int>>{{2, 2}, {2, 3}, {3, 3}, {3, 4}}) {
        SCOPED_TRACE(std::to_string(h) + "x" + std::to_string(w));
        const auto [puzzle, solution] = Made(h, w, 11);
        std::vector<int> found;
        EXPECT_EQ(CandidateSearch::Count(h, w, puzzle, NO_LIMIT, &found), Answer::One);
        EXPECT_EQ(found, solution);
        const int n = h * w;
        EXPECT_EQ(CandidateSearch::Count(h, w, std::vector<int>(n * n, -1), NO_LIMIT), Answer::Several);
        auto clash = puzzle;
        clash[0] = clash[1] = 0;
        EXPECT_EQ(CandidateSearch::Count(h, w, clash, NO_LIMIT), Answer::None);
        EXPECT_EQ(CandidateSearch::Count(h, w, std::vector<int>(n * n, -1), CandidateSearch::Clock::now()),
                  Answer::OutOfTime);
    }
}

// The thinning asks whether another number fits an emptied cell instead of counting
// solutions; on a unique puzzle the two questions must agree for every clue.
TEST(CandidateSearchTest, AnotherNumberFitsExactlyWhenTheRemovalLosesUniqueness) {
    const auto [puzzle, solution] = Made(3, 3, 5);
    int lost = 0, clues = 0;
    for (int cell = 0; cell < 81; ++cell) {
        if (puzzle[cell] < 0) continue;
        auto without = puzzle;
        without[cell] = -1;
        const bool unique = SimpleSolver::CountSolutions(without, 2) == 1;
        const Answer other =
            CandidateSearch::OtherNumberPossible(3, 3, without, cell, puzzle[cell], NO_LIMIT);
        EXPECT_EQ(other == Answer::None, unique) << "cell " << cell;
        lost += unique ? 0 : 1;
        ++clues;
    }
    // Thinned as far as uniqueness allows, the puzzle loses it with any clue taken away.
    EXPECT_EQ(lost, clues);
}

}  // namespace
