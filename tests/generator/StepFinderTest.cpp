/*
 * Tests the steps that explain how a sudoku is solved, on three levels. Hand-made pencil marks
 * show that a technique reports the right cells and strikes the same candidates as the ladder's
 * version. Boards with a player's numbers and notes then show which step comes first when
 * something is wrong. Finally, catalogue puzzles are solved by explained steps alone and the
 * command line output is read back. Numbers are raw 0 to 8 with -1 for empty, and bit n of a mask
 * stands for raw number n.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "generator/CandidateGrid.h"
#include "generator/Difficulty.h"
#include "generator/LadderTechnique.h"
#include "generator/LadderTechniques.h"
#include "generator/StepFinder.h"
#include "leveltool/LevelCommands.h"
#include "leveltool/LevelFormat.h"
#include "leveltool/LevelToolCli.h"
#include "leveltool/PuzzleInput.h"

using SudokuBoardCreator::CandidateGrid;
using SudokuBoardCreator::Difficulty;
using SudokuBoardCreator::ExplainedStep;
using SudokuBoardCreator::StepFinder;
using T = SudokuBoardCreator::LadderTechnique;
using Mask = CandidateGrid::Mask;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t CATALOGUE_SAMPLE = 30;  // every step is many times dearer under the sanitizer
#else
constexpr std::size_t CATALOGUE_SAMPLE = 300;
#endif

// Takes the first `count` levels of a difficulty's folder in the source tree, or fewer if the
// folder holds fewer. The callback drops the text it is given, so callers notice a problem only
// through the levels they get back.
std::vector<LevelTool::LevelPuzzle> Catalogue(const Difficulty& d, std::size_t count) {
    std::istringstream in;
    const auto folder = std::filesystem::path(SUDOKU_SOURCE_DIR) / "assets" / "Levels" / std::string(d.name);
    auto levels = LevelTool::PuzzleInput::Read({folder.string()}, in, [](const std::string&) {}, true);
    if (levels.size() > count) levels.resize(count);
    return levels;
}

// Cells as a player reads them, (row, column) from 0.
int At(int row, int col) {
    return row * 9 + col;
}

// A step's deduction never contradicts the solution.
void ExpectAgreesWith(const ExplainedStep& step, const std::vector<int>& solution, const std::string& what) {
    if (step.kind == ExplainedStep::Kind::Place) {
        EXPECT_EQ(step.number, solution[step.cell]) << what;
    }
    // A raw solution value of 4 is tested with bit 4, 0b10000; a set bit means the step would
    // remove the right number.
    for (const auto& [cell, struck] : step.eliminations)
        EXPECT_FALSE(struck & (Mask(1) << solution[cell])) << what << " strikes the solution at " << cell;
}

// ---- Patterns on pencil marks: where to look ---------------------------------------------

// Every cell starts with every candidate; `digit` (1..9) then stays in `unit` only at `keep`.
struct Board {
    CandidateGrid grid = CandidateGrid::FromCandidates(3, 3, std::vector<Mask>(81, 0x1FF));

    // The kept cells are not narrowed themselves: they lose no candidates here, so the digit is
    // tied to them while their other numbers stay open. Returning the board lets several
    // restrictions be chained.
    Board& Confine(int digit, int unit, std::initializer_list<int> keep) {
        for (int cell : grid.Unit(unit))
            if (std::find(keep.begin(), keep.end(), cell) == keep.end()) grid.Strike(cell, Mask(1) << (digit - 1));
        return *this;
    }
    Board& Only(int cell, std::initializer_list<int> digits) {
        Mask mask = 0;
        for (int d : digits) mask |= Mask(1) << (d - 1);
        // For {1, 2} the mask is 0b11, and every candidate outside it is struck.
        grid.Strike(cell, ~mask);
        return *this;
    }
};

// Units are numbered in one sequence: rows 0 to 8, columns 9 to 17, boxes 18 to 26. BOX + 4, the
// centre box, is therefore unit 22.
constexpr int ROW = 0, COL = 9, BOX = 18;

// One row of the pattern table. `focus` and `units` are compared in order, so they must be listed
// as the step reports them; empty `units` means they are not compared at all.
struct PatternCase {
    const char* name;
    int technique;
    Board board;
    std::vector<int> focus;
    std::vector<int> units;
};

class StepPattern : public testing::TestWithParam<PatternCase> {};

TEST_P(StepPattern, ShowsThePatternsCellsAndUnitsApartFromWhatItStrikes) {
    const PatternCase& c = GetParam();
    const auto step = StepFinder::ByTechnique(c.technique, c.board.grid);
    // Must stop the test here, since the step is dereferenced from the next line on.
    ASSERT_TRUE(step) << c.name;
    EXPECT_EQ(step->kind, ExplainedStep::Kind::Eliminate);
    EXPECT_EQ(step->focus, c.focus);
    if (!c.units.empty()) {
        EXPECT_EQ(step->units, c.units);
    }
    ASSERT_FALSE(step->eliminations.empty());
    // Holds for these patterns because they strike only outside their own cells. A hidden pair
    // does the opposite and has its own test below.
    for (int cell : step->EliminatedCells())
        EXPECT_EQ(std::count(c.focus.begin(), c.focus.end(), cell), 0) << "cell " << cell;
    // What the step strikes is exactly what the ladder's technique strikes.
    CandidateGrid byLadder = c.board.grid, byStep = c.board.grid;
    // Both copies start from the same marks, so a difference in any cell after the two calls means
    // the explanation and the ladder disagree.
    SudokuBoardCreator::LadderTechniques::Apply(c.technique, byLadder);
    StepFinder::Apply(*step, byStep);
    for (int cell = 0; cell < 81; ++cell) EXPECT_EQ(byStep.Candidates(cell), byLadder.Candidates(cell)) << cell;
}

// Each board is built so that its pattern has something to strike. In "pointing", 5 is left in box
// 0 only at two cells of row 0, so it can go from the rest of that row. In "xy_wing", the pivot
// {1, 2} forces a 3 into one of the two wings, so cells seeing both wings lose 3. The names become
// part of the test names, where GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Patterns, StepPattern,
    testing::Values(
        PatternCase{"pointing", T::PointingPair, Board().Confine(5, BOX + 0, {At(0, 0), At(0, 1)}),
                    {At(0, 0), At(0, 1)}, {BOX + 0, ROW + 0}},
        PatternCase{"claiming", T::BoxLineReduction, Board().Confine(7, ROW + 4, {At(4, 3), At(4, 4)}),
                    {At(4, 3), At(4, 4)}, {ROW + 4, BOX + 4}},
        PatternCase{"naked_pair", T::NakedPair, Board().Only(At(2, 0), {1, 2}).Only(At(2, 7), {1, 2}),
                    {At(2, 0), At(2, 7)}, {ROW + 2}},
        PatternCase{"x_wing", T::XWing, Board().Confine(4, ROW + 1, {At(1, 2), At(1, 6)}).Confine(4, ROW + 5, {At(5, 2), At(5, 6)}),
                    {At(1, 2), At(1, 6), At(5, 2), At(5, 6)}, {ROW + 1, ROW + 5, COL + 2, COL + 6}},
        PatternCase{"xy_wing", T::XYWing,
                    Board().Only(At(0, 0), {1, 2}).Only(At(0, 5), {1, 3}).Only(At(2, 1), {2, 3}),
                    {At(0, 0), At(0, 5), At(2, 1)}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(StepPattern, AHiddenPairKeepsItsCellsAndStrikesTheirOtherNumbers) {
    const Board board = Board().Confine(1, ROW + 0, {At(0, 3), At(0, 8)}).Confine(6, ROW + 0, {At(0, 3), At(0, 8)});
    const auto step = StepFinder::ByTechnique(T::HiddenPair, board.grid);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->focus, (std::vector<int>{At(0, 3), At(0, 8)}));
    // Bits 0 and 5 stand for the digits 1 and 6.
    EXPECT_EQ(step->numbers, Mask(0b100001));
    EXPECT_EQ(step->EliminatedCells(), step->focus);
    // The other seven numbers go, and from the two pair cells themselves, because 1 and 6 have no
    // other place in row 0.
    EXPECT_EQ(step->EliminatedNumbers(), Mask(0x1FF & ~0b100001));
}

// ---- The player's board ----------------------------------------------------------------

struct Position {
    std::vector<int> numbers;
    std::vector<Mask> notes;
    std::vector<int> solution;
};

Position FromLevel(const LevelTool::LevelPuzzle& level) {
    return {level.clues, std::vector<Mask>(81, 0), level.solution};
}

std::optional<ExplainedStep> NextOn(const Position& p) {
    return StepFinder::NextOnBoard(3, 3, p.numbers, p.notes, p.solution);
}

int FirstEmpty(const Position& p, int from = 0) {
    for (int cell = from; cell < 81; ++cell)
        if (p.numbers[cell] < 0) return cell;
    return -1;
}

// A number that already stands in the cell's row, or -1.
int NumberOfItsRow(const Position& p, int cell) {
    // The row starts at cell - cell % 9: for cell 50 the loop covers 45 to 53.
    for (int other = cell - cell % 9; other < cell - cell % 9 + 9; ++other)
        if (p.numbers[other] >= 0) return p.numbers[other];
    return -1;
}

struct WrongCase {
    const char* name;
    int difficulty;
    bool clashes;  // the wrong number repeats one of its row, column or box
};

class WrongDigitFirst : public testing::TestWithParam<WrongCase> {};

// The correct extra numbers and the wrong one share the board, so the step has to single out the
// wrong cell by the solution. The first filled cell or an available technique must not be reported
// instead.
TEST_P(WrongDigitFirst, NamesTheWrongCellBeforeAnyTechnique) {
    const WrongCase& c = GetParam();
    for (const auto& level : Catalogue(Difficulty::Get(c.difficulty), 20)) {
        Position p = FromLevel(level);
        // Half the empty cells filled in rightly, then one wrong number late on the board.
        for (int cell = 0; cell < 40; ++cell)
            if (p.numbers[cell] < 0 && cell % 2) p.numbers[cell] = p.solution[cell];
        // Cell 45 starts row 5, past the cells filled in above, so the empty cell found is
        // untouched.
        const int wrong = FirstEmpty(p, 45);
        ASSERT_GE(wrong, 0);
        // One higher modulo nine never equals the solution; 8 becomes 0. In the clashing case the
        // number already stands correctly in the same row, so it cannot be right for this cell
        // either.
        const int number = c.clashes ? NumberOfItsRow(p, wrong) : (p.solution[wrong] + 1) % 9;
        // Guards against a row without any number, where the helper returns -1.
        ASSERT_GE(number, 0);
        p.numbers[wrong] = number;
        const auto step = NextOn(p);
        ASSERT_TRUE(step) << level.source;
        EXPECT_EQ(step->kind, ExplainedStep::Kind::WrongDigit) << level.source;
        EXPECT_EQ(step->cell, wrong) << level.source;
        EXPECT_EQ(step->number, number) << level.source;
        // Cleared, the board explains on with a step the solution agrees with.
        p.numbers[wrong] = -1;
        // The rightly filled numbers stay, so this also shows that they are not taken for
        // mistakes.
        const auto next = NextOn(p);
        ASSERT_TRUE(next) << level.source;
        EXPECT_NE(next->kind, ExplainedStep::Kind::WrongDigit);
        ExpectAgreesWith(*next, p.solution, level.source);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, WrongDigitFirst,
                         testing::Values(WrongCase{"beginner_quiet", 0, false}, WrongCase{"hard_quiet", 3, false},
                                         WrongCase{"expert_clashing", 4, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(StepOnBoard, UsesNotesThatHoldTheSolutionAndIgnoresNotesThatLostIt) {
    const auto level = Catalogue(Difficulty::Get(4), 1).front();
    // All notes start at 0, so only the one cell changed below has any, and the rest must rely on
    // the candidates the numbers leave.
    Position p = FromLevel(level);
    const int cell = FirstEmpty(p);
    // The player has narrowed the first empty cell to its number: a naked single there.
    p.notes[cell] = Mask(1) << p.solution[cell];
    auto step = NextOn(p);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, T::NakedSingle);
    EXPECT_EQ(step->cell, cell);
    EXPECT_EQ(step->number, p.solution[cell]);
    // Notes without the right number mislead: the board's own candidates take over.
    p.notes[cell] = Mask(1) << ((p.solution[cell] + 1) % 9);
    step = NextOn(p);
    ASSERT_TRUE(step);
    ExpectAgreesWith(*step, p.solution, "wrong notes");
    // The misleading note must leave no trace: the cell has the candidates that a grid built from
    // the numbers alone would give it.
    EXPECT_EQ(StepFinder::BoardCandidates(3, 3, p.numbers, p.notes, p.solution).Candidates(cell),
              CandidateGrid(3, 3, p.numbers).Candidates(cell));
}

// ---- The catalogue, step by explained step -----------------------------------------------

class ExplainedCatalogue : public testing::TestWithParam<int> {};

// Replays each puzzle from its clues, asking for a step and applying it until none is found. The
// hardest tier used must equal the puzzle's difficulty index, so a puzzle that turns out easier
// than its folder fails just as a harder one does.
TEST_P(ExplainedCatalogue, ExplainedStepsAloneSolveEveryPuzzleAtItsDifficulty) {
    const Difficulty& d = Difficulty::Get(GetParam());
    const auto levels = Catalogue(d, CATALOGUE_SAMPLE);
    // A folder with fewer levels than the sample size fails here rather than quietly testing less.
    ASSERT_EQ(levels.size(), CATALOGUE_SAMPLE);
    for (const auto& level : levels) {
        CandidateGrid grid(3, 3, level.clues);
        int hardest = 0;
        // Ends when no step is found, which happens on a solved grid but also on a stuck one; the
        // check for a solved grid after the loop tells them apart.
        while (const auto step = StepFinder::Next(grid)) {
            ExpectAgreesWith(*step, level.solution, level.source);
            ASSERT_FALSE(step->focus.empty()) << level.source;
            if (step->kind == ExplainedStep::Kind::Eliminate) {
                ASSERT_FALSE(step->eliminations.empty()) << level.source;
            }
            hardest = std::max(hardest, T::Tier(step->technique));
            StepFinder::Apply(*step, grid);
            // The expectations above do not stop the test by themselves. Going on after a wrong
            // step would only bury the first failure under errors that follow from it.
            if (::testing::Test::HasFailure()) return;
        }
        ASSERT_TRUE(grid.Solved()) << level.source;
        for (int cell = 0; cell < 81; ++cell) ASSERT_EQ(grid.Value(cell), level.solution[cell]) << level.source;
        EXPECT_EQ(hardest, d.index) << level.source;
    }
}

// The end of the range is excluded, so this covers the indices 0 to 4.
INSTANTIATE_TEST_SUITE_P(BeginnerToExpert, ExplainedCatalogue, testing::Range(0, 5),
                         [](const auto& test) { return std::string(Difficulty::Get(test.param).name); });

// ---- The level tool ----------------------------------------------------------------------

std::string Explain(const std::vector<std::string>& args, const std::string& input, int& code) {
    std::istringstream in(input);
    std::ostringstream out, err;
    code = LevelTool::LevelToolCli::Run(args, in, out, err, false);
    return out.str() + err.str();
}

TEST(LevelToolExplain, PrintsOneLineAStepUntilTheGridIsSolved) {
    const auto level = Catalogue(Difficulty::Get(2), 1).front();
    const std::string grid = LevelTool::LevelFormat::ToGridLine(level.clues);
    int code = 0;
    const std::string text = Explain({"explain", "-"}, grid + "\n", code);
    EXPECT_EQ(code, 0) << text;
    std::istringstream lines(text);
    std::string line, last;
    int count = 0;
    while (std::getline(lines, line)) {
        last = line;
        // Only step lines contain the arrow, which keeps the closing summary out of the count.
        if (line.find(" => ") != std::string::npos) ++count;
    }
    // A placement fills one cell, so there is at least one step for each empty cell; eliminations
    // come on top.
    EXPECT_GE(count, 81 - level.ClueCount());
    // The summary must be the very last line, with the same count as the lines printed. Error text
    // would come after it and fail this check.
    EXPECT_NE(last.find("solved in " + std::to_string(count) + " steps"), std::string::npos) << last;
    // A Medium puzzle needs locked candidates somewhere.
    EXPECT_TRUE(text.find("pointing-pair look") != std::string::npos ||
                text.find("box-line-reduction look") != std::string::npos)
        << text;
}

TEST(LevelToolExplain, AWrongNumberOfThePositionComesFirstAndIsCleared) {
    const auto level = Catalogue(Difficulty::Get(1), 1).front();
    // Picks the last cell without a clue, searching from the end of the grid.
    const int wrong = [&] {
        for (int cell = 80; cell >= 0; --cell)
            if (level.clues[cell] < 0) return cell;
        return -1;
    }();
    // Holds nothing but the wrong number; the clues come from the puzzle line on standard input.
    std::vector<int> position(81, -1);
    position[wrong] = (level.solution[wrong] + 1) % 9;
    // The output counts rows and columns from 1, so cell 80 is called r9c9.
    const std::string name = "r" + std::to_string(wrong / 9 + 1) + "c" + std::to_string(wrong % 9 + 1);
    int code = 0;
    const std::string text =
        Explain({"explain", "--position", LevelTool::LevelFormat::ToGridLine(position), "-"},
                LevelTool::LevelFormat::ToGridLine(level.clues) + "\n", code);
    EXPECT_EQ(code, 0) << text;
    // Searching backwards from position 0 can match only at the start, so this demands that the
    // text begins with the wrong-digit step.
    EXPECT_EQ(text.rfind("1 wrong-digit look " + name, 0), 0u) << text;
    EXPECT_NE(text.find("=> clear " + name), std::string::npos);
    // Once the number is cleared, the explanation has to carry on to the end.
    EXPECT_NE(text.find("solved in"), std::string::npos) << text;
}

TEST(LevelToolExplain, RefusesAPuzzleWithoutOneSolution) {
    int code = 0;
    // An empty grid is valid input with many solutions, so it is refused for being ambiguous and
    // not for its format.
    const std::string text = Explain({"explain", "-"}, std::string(81, '.') + "\n", code);
    EXPECT_EQ(code, 1);
    EXPECT_NE(text.find("multiple solutions, cannot be explained"), std::string::npos) << text;
}

}  // namespace
