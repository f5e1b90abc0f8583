/*
 * Counts solutions by depth-first search on copies of a CandidateGrid. Run fills in singles, gives
 * up on a contradiction, records a finished board, or else guesses on one cell and recurses. The
 * totals in Search are shared by all branches, so reaching the limit or the deadline in one of
 * them stops the rest.
 */
#include "generator/CandidateSearch.h"

#include <bit>

#include "generator/CandidateGrid.h"
#include "generator/LadderTechniques.h"

namespace SudokuBoardCreator {

namespace {

struct Search {
    CandidateSearch::Clock::time_point deadline;
    std::vector<int>* solution;
    int limit = 2;
    int found = 0;
    bool outOfTime = false;

    // A unit that has lost every place for a number it still needs.
    static bool Stranded(const CandidateGrid& g) {
        for (int u = 0; u < g.UnitCount(); ++u) {
            CandidateGrid::Mask covered = 0;
            for (int cell : g.Unit(u))
                covered |= g.Value(cell) >= 0 ? CandidateGrid::Mask(1) << g.Value(cell) : g.Candidates(cell);
            if (covered != g.AllNumbers()) return true;
        }
        return false;
    }

    void Run(CandidateGrid& g) {
        if (found >= limit || outOfTime) return;
        if (CandidateSearch::Clock::now() >= deadline) {
            outOfTime = true;
            return;
        }
        while (!g.Broken() && (LadderTechniques::NakedSingles(g) || LadderTechniques::HiddenSingles(g))) {
        }
        if (g.Broken() || Stranded(g)) return;
        if (g.Solved()) {
            // The first solution is written before a second is ruled out, so the caller can rely
            // on it only when the answer is One.
            if (++found == 1 && solution) {
                solution->resize(g.CellCount());
                for (int cell = 0; cell < g.CellCount(); ++cell) (*solution)[cell] = g.Value(cell);
            }
            return;
        }
        // An unsolved grid has an empty cell and no count reaches 64, so a cell is always picked.
        int pick = -1, fewest = 64;
        for (int cell = 0; cell < g.CellCount(); ++cell) {
            const int count = CandidateGrid::CountBits(g.Candidates(cell));
            if (g.Value(cell) < 0 && count < fewest) {
                fewest = count;
                pick = cell;
            }
        }
        for (CandidateGrid::Mask m = g.Candidates(pick); m && found < limit && !outOfTime; m &= m - 1) {
            // Each guess works on its own copy, so a failed branch needs no undoing.
            CandidateGrid branch = g;
            branch.Place(pick, std::countr_zero(m));
            Run(branch);
        }
    }
};

}  // namespace

CandidateSearch::Answer CandidateSearch::Count(int boxHeight, int boxWidth, const std::vector<int>& numbers,
                                               Clock::time_point deadline, std::vector<int>* solution) {
    Search search{deadline, solution};
    CandidateGrid grid(boxHeight, boxWidth, numbers);
    search.Run(grid);
    if (search.found >= 2) return Answer::Several;
    // A search cut short after one solution has not ruled out a second, so the timeout is reported
    // ahead of One.
    if (search.outOfTime) return Answer::OutOfTime;
    return search.found == 1 ? Answer::One : Answer::None;
}

CandidateSearch::Answer CandidateSearch::OtherNumberPossible(int boxHeight, int boxWidth,
                                                             const std::vector<int>& numbers, int cell,
                                                             int number, Clock::time_point deadline) {
    // One solution with another number settles the question, hence the limit of 1.
    Search search{deadline, nullptr, 1};
    const CandidateGrid grid(boxHeight, boxWidth, numbers);
    for (CandidateGrid::Mask m = grid.Candidates(cell) & ~(CandidateGrid::Mask(1) << number);
         m && !search.found && !search.outOfTime; m &= m - 1) {
        CandidateGrid branch = grid;
        branch.Place(cell, std::countr_zero(m));
        search.Run(branch);
    }
    if (search.found) return Answer::One;
    return search.outOfTime ? Answer::OutOfTime : Answer::None;
}

}  // namespace SudokuBoardCreator
