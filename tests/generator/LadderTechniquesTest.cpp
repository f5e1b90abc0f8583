/*
 * Tests the solving techniques of a difficulty ladder and the rating built on them. Hand-made
 * candidate grids come first: one technique is applied once, and the candidates it removed are
 * compared with an exact list. Real puzzles follow, brought to the point where the easier
 * techniques are stuck, and no step may remove a number of the known solution. The rating tests
 * then check the tier, the step count and the early stops on some of the same puzzles. Patterns
 * use digits 1 to 9, while puzzles, solutions and placed values use 0 to 8 with a negative number
 * for an open cell.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "SimpleSolver.h"
#include "generator/CandidateGrid.h"
#include "generator/LadderRater.h"
#include "generator/LadderTechnique.h"
#include "generator/LadderTechniques.h"
#include "generator/LevelLine.h"

using SudokuBoardCreator::CandidateGrid;
using SudokuBoardCreator::LadderRater;
using SudokuBoardCreator::LadderTechnique;
using SudokuBoardCreator::LadderTechniques;
using Mask = CandidateGrid::Mask;
using T = LadderTechnique;

namespace {

// ---- Pencil-mark patterns ---------------------------------------------------------------
// Every cell starts with all nine candidates; a pattern takes some away. Digits are 1..9
// and rows and columns 0..8, as a player would read them.

constexpr Mask ALL = 0x1FF;
// Digit d sits at bit d - 1, so D(5) is 0x10 and the nine digits together fill ALL.
constexpr Mask D(int digit) {
    return Mask(1) << (digit - 1);
}

// Builder for a candidate grid whose calls chain because each returns the object. Order matters
// when calls touch the same cell: Cell replaces the whole mask, while the other three only clear
// bits, so a Cell placed last would bring back digits that an earlier call had removed.
struct Marks {
    std::vector<Mask> m = std::vector<Mask>(81, ALL);

    Marks& Cell(int r, int c, std::initializer_list<int> digits) {
        Mask mask = 0;
        for (int d : digits) mask |= D(d);
        // Assignment, not a further restriction: the cell ends with exactly the listed digits,
        // whatever it held before.
        m[r * 9 + c] = mask;
        return *this;
    }
    // `digit` stays in row r only at the given columns.
    Marks& RowOnly(int digit, int r, std::initializer_list<int> cols) {
        // Clears the digit everywhere else in the row but leaves the other eight digits alone, so
        // two calls on one row can build a hidden pair.
        for (int c = 0; c < 9; ++c)
            if (std::find(cols.begin(), cols.end(), c) == cols.end()) m[r * 9 + c] &= ~D(digit);
        return *this;
    }
    // The same restriction down a column: `digit` stays in column c only at the given rows.
    Marks& ColOnly(int digit, int c, std::initializer_list<int> rows) {
        for (int r = 0; r < 9; ++r)
            if (std::find(rows.begin(), rows.end(), r) == rows.end()) m[r * 9 + c] &= ~D(digit);
        return *this;
    }
    // `digit` stays in box b only at the given cells (row, column).
    Marks& BoxOnly(int digit, int b, std::initializer_list<std::pair<int, int>> cells) {
        for (int k = 0; k < 9; ++k) {
            // Turns box b and position k, both counted row by row, into a cell: b = 4 and k = 5
            // give r = 3 + 1 = 4 and c = 3 + 2 = 5.
            const int r = 3 * (b / 3) + k / 3, c = 3 * (b % 3) + k % 3;
            if (std::find(cells.begin(), cells.end(), std::make_pair(r, c)) == cells.end())
                m[r * 9 + c] &= ~D(digit);
        }
        return *this;
    }
};

using Strike = std::tuple<int, int, int>;  // row, column, digit

// Every (row, column, digit) of `cells` outside `rowsOrCols`, for the fish and lines.
std::set<Strike> Cells(std::initializer_list<std::pair<int, int>> cells, std::initializer_list<int> digits) {
    // Pairs each listed cell with each listed digit, so six cells and one digit give six strikes.
    std::set<Strike> out;
    for (auto [r, c] : cells)
        for (int d : digits) out.insert({r, c, d});
    return out;
}
// The skipped rows are the cells that form the pattern and keep their digit. Column(2, {1, 5}, 4)
// names the other seven cells of column 2.
std::set<Strike> Column(int c, std::initializer_list<int> skipRows, int digit) {
    std::set<Strike> out;
    for (int r = 0; r < 9; ++r)
        if (std::find(skipRows.begin(), skipRows.end(), r) == skipRows.end()) out.insert({r, c, digit});
    return out;
}
// Takes several digits, unlike Column, because the naked sets remove all of theirs at once: Row(0,
// {0, 1}, {1, 2}) is seven cells times two digits, 14 strikes.
std::set<Strike> Row(int r, std::initializer_list<int> skipCols, std::initializer_list<int> digits) {
    std::set<Strike> out;
    for (int c = 0; c < 9; ++c)
        if (std::find(skipCols.begin(), skipCols.end(), c) == skipCols.end())
            for (int d : digits) out.insert({r, c, d});
    return out;
}
// Union of the strikes of several lines, needed for the fish, which clear two or more lines in one
// step.
std::set<Strike> Join(std::initializer_list<std::set<Strike>> parts) {
    std::set<Strike> out;
    for (const auto& p : parts) out.insert(p.begin(), p.end());
    return out;
}

// One candidate grid with the full effect expected of one technique. The name becomes part of the
// test name, so it must be unique and made of letters, digits and underscores.
struct Pattern {
    const char* name;
    int technique;
    Marks marks;
    std::set<Strike> strikes;  // empty: the technique must not apply
};

class LadderTechniquePattern : public testing::TestWithParam<Pattern> {};

// Compares the grid before and after a single Apply, so a strike too many fails just as a missing
// one does.
TEST_P(LadderTechniquePattern, StrikesExactlyWhatThePatternProves) {
    const Pattern& p = GetParam();
    CandidateGrid grid = CandidateGrid::FromCandidates(3, 3, p.marks.m);
    const bool applied = LadderTechniques::Apply(p.technique, grid);
    std::set<Strike> struck;
    // A strike is a candidate present in the marks and gone from the grid. Digits the pattern had
    // already taken away do not count, so the expected lists must leave them out.
    for (int cell = 0; cell < 81; ++cell)
        for (int d = 1; d <= 9; ++d)
            if ((p.marks.m[cell] & D(d)) && !(grid.Candidates(cell) & D(d)))
                struck.insert({cell / 9, cell % 9, d});
    // The return value has to tell the truth as well: the loops that climb the ladder stop on it,
    // so a true without a strike could keep them running forever.
    EXPECT_EQ(applied, !p.strikes.empty());
    EXPECT_EQ(struck, p.strikes);
}

// Many patterns are followed by a near miss that breaks one condition and must strike nothing. In
// xy_wing, (0,0) is 1 or 2, so either (0,5) or (2,1) must be 3; the cells that see both lose 3,
// namely (0,1) and (0,2) through row 0 and box 0, and (2,3) to (2,5) through row 2 and box 1. In
// naked_pair both cells share box 0 as well as row 0, yet the strikes lie in row 0 alone: one
// Apply is expected to work on one unit.
INSTANTIATE_TEST_SUITE_P(
    Patterns, LadderTechniquePattern,
    testing::Values(
        Pattern{"pointing_pair", T::PointingPair, Marks().BoxOnly(5, 0, {{0, 0}, {0, 1}}),
                Row(0, {0, 1, 2}, {5})},
        Pattern{
            "pointing_pair_not_in_one_line", T::PointingPair, Marks().BoxOnly(5, 0, {{0, 0}, {1, 1}}), {}},
        Pattern{"box_line_reduction", T::BoxLineReduction, Marks().RowOnly(7, 4, {3, 4}),
                Cells({{3, 3}, {3, 4}, {3, 5}, {5, 3}, {5, 4}, {5, 5}}, {7})},
        Pattern{"box_line_reduction_across_boxes", T::BoxLineReduction, Marks().RowOnly(7, 4, {3, 6}), {}},
        Pattern{"naked_pair", T::NakedPair, Marks().Cell(0, 0, {1, 2}).Cell(0, 1, {1, 2}),
                Row(0, {0, 1}, {1, 2})},
        Pattern{
            "naked_pair_of_three_numbers", T::NakedPair, Marks().Cell(0, 0, {1, 2}).Cell(0, 1, {1, 3}), {}},
        Pattern{"hidden_pair", T::HiddenPair, Marks().RowOnly(1, 0, {0, 1}).RowOnly(2, 0, {0, 1}),
                Cells({{0, 0}, {0, 1}}, {3, 4, 5, 6, 7, 8, 9})},
        Pattern{"hidden_pair_with_a_third_place",
                T::HiddenPair,
                Marks().RowOnly(1, 0, {0, 1}).RowOnly(2, 0, {0, 1, 5}),
                {}},
        Pattern{"naked_triple", T::NakedTriple,
                Marks().Cell(0, 0, {1, 2}).Cell(0, 1, {2, 3}).Cell(0, 2, {1, 3}),
                Row(0, {0, 1, 2}, {1, 2, 3})},
        Pattern{"naked_triple_of_four_numbers",
                T::NakedTriple,
                Marks().Cell(0, 0, {1, 2}).Cell(0, 1, {2, 3}).Cell(0, 2, {1, 4}),
                {}},
        Pattern{"hidden_triple", T::HiddenTriple,
                Marks().RowOnly(1, 0, {0, 1}).RowOnly(2, 0, {1, 2}).RowOnly(3, 0, {0, 2}),
                Cells({{0, 0}, {0, 1}, {0, 2}}, {4, 5, 6, 7, 8, 9})},
        Pattern{"x_wing", T::XWing, Marks().RowOnly(4, 1, {2, 6}).RowOnly(4, 5, {2, 6}),
                Join({Column(2, {1, 5}, 4), Column(6, {1, 5}, 4)})},
        Pattern{"x_wing_with_a_third_column",
                T::XWing,
                Marks().RowOnly(4, 1, {2, 6}).RowOnly(4, 5, {2, 6, 7}),
                {}},
        Pattern{"x_wing_in_columns", T::XWing, Marks().ColOnly(8, 0, {3, 7}).ColOnly(8, 4, {3, 7}),
                Join({Row(3, {0, 4}, {8}), Row(7, {0, 4}, {8})})},
        Pattern{"swordfish", T::Swordfish,
                Marks().RowOnly(6, 0, {1, 4}).RowOnly(6, 3, {4, 7}).RowOnly(6, 6, {1, 7}),
                Join({Column(1, {0, 3, 6}, 6), Column(4, {0, 3, 6}, 6), Column(7, {0, 3, 6}, 6)})},
        Pattern{"swordfish_over_four_columns",
                T::Swordfish,
                Marks().RowOnly(6, 0, {1, 4}).RowOnly(6, 3, {4, 7}).RowOnly(6, 6, {1, 8}),
                {}},
        Pattern{
            "jellyfish", T::Jellyfish,
            Marks().RowOnly(2, 0, {0, 1}).RowOnly(2, 2, {1, 2}).RowOnly(2, 4, {2, 3}).RowOnly(2, 6, {3, 0}),
            Join({Column(0, {0, 2, 4, 6}, 2), Column(1, {0, 2, 4, 6}, 2), Column(2, {0, 2, 4, 6}, 2),
                  Column(3, {0, 2, 4, 6}, 2)})},
        Pattern{"xy_wing", T::XYWing, Marks().Cell(0, 0, {1, 2}).Cell(0, 5, {1, 3}).Cell(2, 1, {2, 3}),
                Cells({{0, 1}, {0, 2}, {2, 3}, {2, 4}, {2, 5}}, {3})},
        Pattern{"xy_wing_without_a_shared_number",
                T::XYWing,
                Marks().Cell(0, 0, {1, 2}).Cell(0, 5, {1, 3}).Cell(2, 1, {2, 4}),
                {}},
        Pattern{"xyz_wing", T::XYZWing, Marks().Cell(0, 0, {1, 2, 3}).Cell(0, 5, {1, 3}).Cell(1, 1, {2, 3}),
                Cells({{0, 1}, {0, 2}}, {3})},
        Pattern{"xyz_wing_with_a_foreign_number",
                T::XYZWing,
                Marks().Cell(0, 0, {1, 2, 3}).Cell(0, 5, {1, 4}).Cell(1, 1, {2, 3}),
                {}},
        // A chain of conjugate pairs of 9: (0,0) - row 0 - (0,4) - column 4 - (4,4) - box 4
        // - (3,5), coloured on, off, on, off. (3,0) sees (0,0) and (3,5): both colours.
        Pattern{"simple_colouring_trap",
                T::SimpleColouring,
                Marks().RowOnly(9, 0, {0, 4}).ColOnly(9, 4, {0, 4}).BoxOnly(9, 4, {{4, 4}, {3, 5}}),
                {{3, 0, 9}}},
        Pattern{"simple_colouring_chain_broken",
                T::SimpleColouring,
                Marks().RowOnly(9, 0, {0, 4}).ColOnly(9, 4, {0, 4}).BoxOnly(9, 4, {{4, 4}, {3, 5}, {5, 3}}),
                {}},
        // (0,0) - column 0 - (4,0) - row 4 - (4,4) - column 4 - (1,4) - row 1 - (1,1): the
        // ends share box 0 and the same colour, so that colour is false everywhere.
        Pattern{
            "simple_colouring_wrap",
            T::SimpleColouring,
            Marks().ColOnly(9, 0, {0, 4}).RowOnly(9, 4, {0, 4}).ColOnly(9, 4, {4, 1}).RowOnly(9, 1, {4, 1}),
            {{0, 0, 9}, {4, 4, 9}, {1, 1, 9}}},
        Pattern{"naked_quad", T::NakedQuad,
                Marks().Cell(0, 0, {1, 2}).Cell(0, 1, {2, 3}).Cell(0, 2, {3, 4}).Cell(0, 3, {1, 4}),
                Row(0, {0, 1, 2, 3}, {1, 2, 3, 4})},
        Pattern{"naked_quad_of_five_numbers",
                T::NakedQuad,
                Marks().Cell(0, 0, {1, 2}).Cell(0, 1, {2, 3}).Cell(0, 2, {3, 4}).Cell(0, 3, {1, 5}),
                {}},
        Pattern{
            "hidden_quad", T::HiddenQuad,
            Marks().RowOnly(1, 0, {0, 1}).RowOnly(2, 0, {1, 2}).RowOnly(3, 0, {2, 3}).RowOnly(4, 0, {3, 0}),
            Cells({{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {5, 6, 7, 8, 9})}),
    [](const auto& test) { return std::string(test.param.name); });

// ---- Real puzzles, checked against their solution ---------------------------------------

std::vector<int> Cells81(const std::string& text) {
    // Numbers become zero based: '1' gives 0, '9' gives 8, and '.' gives -1 for an open cell.
    std::vector<int> out;
    for (char ch : text) out.push_back(ch == '.' ? -1 : ch - '1');
    return out;
}

std::vector<int> SolutionOf(const std::vector<int>& puzzle) {
    std::vector<int> solution;
    // A limit of 2 is enough to tell a unique puzzle from an ambiguous one. EXPECT is used because
    // ASSERT returns without a value and so cannot stand in a function that returns one; after a
    // failure the caller goes on with whatever was stored.
    EXPECT_EQ(SimpleSolver::CountSolutions(puzzle, 2, &solution), 1);
    return solution;
}

// What the solver has when it first reaches for `technique`: every easier technique of
// the ladder applied until none helps.
CandidateGrid StuckBelow(const std::vector<int>& puzzle, int technique) {
    // Technique numbers run from easy to hard, so the techniques below `technique` are exactly the
    // ones tried before it.
    CandidateGrid grid(3, 3, puzzle);
    for (bool progress = true; progress && !grid.Solved();) {
        progress = false;
        // Stops at the first technique that helps, and the outer loop then starts again from
        // number 0. A harder technique is thus tried only when none of the easier ones can move.
        for (int t = 0; t < technique && !progress; ++t) progress = LadderTechniques::Apply(t, grid);
    }
    return grid;
}

// No candidate of the solution was struck and no wrong number placed.
void ExpectAgreesWithSolution(const CandidateGrid& grid, const std::vector<int>& solution,
                              const std::string& what) {
    // Covers filled and open cells differently: a placed value must equal the solution, while an
    // open cell must still have the solution's number among its candidates. Both are zero based,
    // so the bit is 1 << value without the shift by one that D makes.
    for (int cell = 0; cell < 81; ++cell) {
        if (grid.Value(cell) >= 0)
            EXPECT_EQ(grid.Value(cell), solution[cell]) << what << " cell " << cell;
        else
            EXPECT_TRUE(grid.Candidates(cell) & (Mask(1) << solution[cell])) << what << " cell " << cell;
    }
}

// `applies` is false for a puzzle on which the technique must find nothing even after the easier
// ones are used up.
struct RealBoard {
    int technique;
    const char* puzzle;
    bool applies;
};

// For each board the easier techniques run until they are stuck, then the named one gets a single
// try, with the grid compared with the solution on both sides of it.
TEST(LadderTechniqueOnPuzzles, AppliesWhereNoEasierTechniqueHelpsAndNeverStrikesTheSolution) {
    const RealBoard boards[] = {
        {T::XWing, "..84...1.....9.4.8..9..6..2....62...24.3..5..6......9.3..1..8.......4..6.7.......", true},
        {T::XWing, "..8..3.........2.96...9..8.71.3..4..3....7.1...6..5....6......4..1.2.....5..18.2.", true},
        {T::XYWing, "..5.9.2..9..8..4....2..6....3...1......45.13..9...3..5.8.1...9..5.....4.2.7.....6",
         true},
        {T::XYWing, "1.6..4.5.....6.7.4.7.....9.......1.5...7....623..........3..42..2...9..77.1...8..",
         true},
        {T::SimpleColouring,
         "..5.3..4.8.....6....2.4..1...4.8.7.3.7......5.6...9..........7.5..9......3....4.8", true},
        {T::XYZWing, "....271..6...9...5.2......4...1..38.1..95......3....6..7.....5...2...6..3.87.....",
         true},
        {T::XYZWing, ".....9..44.953.....1.4....7.7....25.2...6....9.8........321...........78.84....9.",
         true},
        {T::Swordfish, "2..5..9....18....58...7..2.....4...6..3.5..9...2...4...96....4...57..2..1....3..9",
         true},
        {T::Swordfish, ".9..1.....4.2.68..8......9...8..7....5..4...6.....3..2..76...3.3.9...2.....3..4.9",
         true},
        {T::NakedQuad, "..571...492......5.....5..88...2.7.....4...9..528....639............2.4..1..3....",
         true},
        {T::Jellyfish, "....5.......4...85..8...19.1..5..7...65.9........8.4.9....2.91..1...7..48.......2",
         true},
        {T::Jellyfish, "5.....3.....6...57.64..........3.87...29.4....5....4...3..5.7..9.6.....4...1.9.3.",
         true},
        // Stuck with every technique of the ladder: none of the top rung applies.
        {T::XWing, ".2.1.........892....5....18.....1.63....98...14.2.....4..5....7.8..7.3...63......",
         false},
        {T::XYWing, ".2.1.........892....5....18.....1.63....98...14.2.....4..5....7.8..7.3...63......",
         false},
        {T::SimpleColouring,
         ".2.1.........892....5....18.....1.63....98...14.2.....4..5....7.8..7.3...63......", false},
        {T::Jellyfish, ".2.1.........892....5....18.....1.63....98...14.2.....4..5....7.8..7.3...63......",
         false},
    };
    for (const auto& b : boards) {
        const std::string what = std::string(LadderTechnique::Name(b.technique)) + " on " + b.puzzle;
        const auto puzzle = Cells81(b.puzzle);
        const auto solution = SolutionOf(puzzle);
        CandidateGrid grid = StuckBelow(puzzle, b.technique);
        // A puzzle the easier techniques finish alone would say nothing about this one, so the
        // test stops here.
        ASSERT_FALSE(grid.Solved()) << what;
        // Checked before the technique runs too, so that a number lost by an easier technique is
        // not blamed on the one under test.
        ExpectAgreesWithSolution(grid, solution, what + ", before");
        EXPECT_EQ(LadderTechniques::Apply(b.technique, grid), b.applies) << what;
        ExpectAgreesWithSolution(grid, solution, what + ", after");
    }
}

// Every technique, tried at every step of rating shipped puzzles of the two top rungs,
// keeps every number of the solution.
TEST(LadderTechniqueOnPuzzles, EveryTechniqueAtEveryStepKeepsTheSolution) {
    const auto root = std::filesystem::path(SUDOKU_SOURCE_DIR) / "assets" / "Levels";
    int tried = 0, applied = 0;
    for (const char* folder : {"Expert", "Extreme"}) {
        // 25 files from each of the two folders; the first line of a file is its level.
        for (int file = 1; file <= 25; ++file) {
            std::ifstream in(root / folder / std::to_string(file));
            std::string text;
            std::getline(in, text);
            const auto parsed = SudokuBoardCreator::LevelLine::Parse(text);
            // A file that cannot be opened leaves the text empty, which Parse refuses as too few
            // items, so a missing level stops the test here instead of being skipped.
            ASSERT_TRUE(parsed.Ok()) << parsed.message;
            const auto& solution = parsed.line.solution;
            CandidateGrid grid(3, 3, parsed.line.clues);
            while (!grid.Solved()) {
                for (int t = 0; t < LadderTechnique::COUNT; ++t) {
                    // Each technique works on its own copy, so all of them are tried from the same
                    // position and none profits from the strikes of another.
                    CandidateGrid copy = grid;
                    ++tried;
                    if (LadderTechniques::Apply(t, copy)) ++applied;
                    // Checked whether or not the technique applied, so a call that returns false
                    // after damaging the grid is caught too.
                    ExpectAgreesWithSolution(copy, solution,
                                             std::string(folder) + "/" + std::to_string(file) + " " +
                                                 std::string(LadderTechnique::Name(t)));
                }
                bool progress = false;
                // The real grid then moves on by one step, easiest technique first, which gives
                // the next position to test.
                for (int t = 0; t < LadderTechnique::COUNT && !progress; ++t)
                    progress = LadderTechniques::Apply(t, grid);
                // Running out of techniques is no failure: the puzzle may need more than the
                // ladder offers, and the positions up to here have been tested.
                if (!progress) break;
            }
        }
    }
    // Guards against an empty success: techniques that never applied would keep every solution
    // too. With 5000 tries, more than 500 must have changed something.
    EXPECT_GT(applied, tried / 10);
}

// ---- The rating ---------------------------------------------------------------------------

TEST(LadderRaterTest, RatesByTheHardestTechniqueTheEasiestFirstOrderNeeds) {
    // Rates each puzzle in full and again with a limit of 2, then tries the two extremes: a grid
    // with nothing left to solve and one that breaks the rules.
    struct Case {
        const char* puzzle;
        int tier;
    };
    const Case cases[] = {
        {"..84...1.....9.4.8..9..6..2....62...24.3..5..6......9.3..1..8.......4..6.7.......", 4},
        {".2.1.........892....5....18.....1.63....98...14.2.....4..5....7.8..7.3...63......", 5},
    };
    for (const auto& c : cases) {
        const auto puzzle = Cells81(c.puzzle);
        const auto rating = LadderRater::Rate(3, 3, puzzle);
        EXPECT_EQ(rating.tier, c.tier) << c.puzzle;
        // Below its rung the rating gives up at the first step it cannot take.
        EXPECT_EQ(LadderRater::Rate(3, 3, puzzle, 2).tier, 3) << c.puzzle;
        // A puzzle beyond the ladder has no technique that explains its tier, so `hardest` is
        // compared only below that. ASSERT comes first because a negative number is not a
        // technique that Tier could look up.
        if (c.tier < LadderTechnique::BEYOND) {
            ASSERT_GE(rating.hardest, 0);
            EXPECT_EQ(LadderTechnique::Tier(rating.hardest), c.tier);
        }
    }
    // A full grid needs nothing; two equal clues in a row are no puzzle at all.
    const auto solution = SolutionOf(Cells81(cases[0].puzzle));
    EXPECT_EQ(LadderRater::Rate(3, 3, solution).tier, 0);
    EXPECT_EQ(LadderRater::Rate(3, 3, solution).steps, 0);
    auto clash = std::vector<int>(81, -1);
    // The value 4 is zero based, so these are two fives, in columns 0 and 1 of row 0.
    clash[0] = clash[1] = 4;
    EXPECT_EQ(LadderRater::Rate(3, 3, clash).tier, LadderTechnique::BEYOND);
}

// Rates one puzzle twice, with and without a watched cell, and compares how far the two runs get.
TEST(LadderRaterTest, AWatchedCellStopsTheRatingWhenItsNumberComesBack) {
    const auto puzzle =
        Cells81("..84...1.....9.4.8..9..6..2....62...24.3..5..6......9.3..1..8.......4..6.7.......");
    const auto solution = SolutionOf(puzzle);
    // Picks the first open cell; this puzzle begins with '.', so it is cell 0.
    int watched = -1;
    for (int cell = 0; cell < 81 && watched < 0; ++cell)
        if (puzzle[cell] < 0) watched = cell;
    const auto rating = LadderRater::Rate(3, 3, puzzle, LadderTechnique::BEYOND, watched);
    EXPECT_TRUE(rating.watchedAgain);
    // Watching can only cut the rating short, so its step count is at most that of the full run.
    // Equality is allowed because the watched number may come back in the very last step.
    EXPECT_LE(rating.steps, LadderRater::Rate(3, 3, puzzle).steps);
}

}  // namespace
