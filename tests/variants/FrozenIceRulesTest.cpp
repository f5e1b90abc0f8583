/*
 * Checks the rules of cells under ice: drawing the ice, melting it by correct numbers, thawing
 * cells that nothing can reach any more, and repairing stored ice. The tests use a 9 x 9 board on
 * which a cell (x, y) has the flat index x * 9 + y. The last test joins these steps in whole
 * games: draw, thaw what is stranded, then solve an open cell, melt its row and column and thaw
 * again. Random choices come from seeded engines, so a failing game can be repeated.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "variants/FrozenIceRules.h"

namespace {

constexpr int SIDE = 9;
const SudokuBoardCreator::BoardGeometry BOARD(3, 3);

FrozenIceRules::RandomInteger Draws(std::mt19937& engine) {
    // The rules expect the maximum to be excluded, while std::uniform_int_distribution includes
    // it, hence max - 1. The lambda keeps a reference to the engine, which must outlive it; copies
    // of the lambda share one running sequence.
    return [&engine](int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(engine); };
}

std::vector<bool> OnlyToSolve(std::initializer_list<int> cells) {
    std::vector<bool> toSolve(SIDE * SIDE, false);
    // The arguments are flat indices: 10 means the cell (1, 1).
    for (int i : cells) toSolve[i] = true;
    return toSolve;
}

// Which cells of a Hard catalogue level are to be solved.
std::vector<bool> HardLevelToSolve(int number) {
    std::ifstream in(std::string(SUDOKU_SOURCE_DIR) + "/assets/Levels/Hard/" + std::to_string(number));
    std::string item;
    std::vector<bool> toSolve;
    // The file is split at commas and its first three items are skipped, so item 3 describes cell
    // 0. An item that starts with 't' marks a clue, anything else a cell to solve.
    for (int n = 0; std::getline(in, item, ','); ++n)
        if (n >= 3) toSolve.push_back(item.front() != 't');
    return toSolve;
}

}  // namespace

TEST(FrozenIce, DrawnIceStaysOnCellsToSolveAndNeverOutgrowsItsMelters) {
    std::mt19937 engine(11);
    const auto toSolve = HardLevelToSolve(1);
    for (int game = 0; game < 50; ++game) {
        // Thickness is drawn from 1 up to but not including 4, which is why the checks below
        // accept 1 to 3.
        const auto ice = FrozenIceRules::DrawIce(toSolve, BOARD, 14, 1, 4, Draws(engine));
        ASSERT_EQ(ice.size(), 14u);
        for (const CellFrozen& cell : ice) {
            EXPECT_TRUE(toSolve[cell.col * SIDE + cell.row]) << "a clue was frozen";
            EXPECT_GE(cell.frozenState, 1);
            EXPECT_LE(cell.frozenState, 3);
            // Counts the cells that can send a wave to this one: cells to solve in its row or
            // column that are not under ice. The cell itself is left out of both directions.
            int melters = 0;
            for (int k = 0; k < SIDE; ++k) {
                melters += k != cell.row && toSolve[cell.col * SIDE + k] && !FrozenIceRules::HasIce(ice, cell.col, k);
                melters += k != cell.col && toSolve[k * SIDE + cell.row] && !FrozenIceRules::HasIce(ice, k, cell.row);
            }
            // Each melter removes one layer, so ice thicker than their number could outlast them.
            // The max covers a cell without melters, which still gets a thickness of 1.
            EXPECT_LE(cell.frozenState, std::max(melters, 1));
            EXPECT_EQ(std::count(ice.begin(), ice.end(), cell), 1);
        }
    }
}

TEST(FrozenIce, ThickIceBesideASingleCellToSolveIsDrawnThin) {
    // (0,0) frozen, (0,1) the only other cell to solve: one wave can ever reach it.
    auto ice = FrozenIceRules::DrawIce(OnlyToSolve({0, 1}), BOARD, 1, 3, 4, [](int min, int) { return min; });
    ASSERT_EQ(ice.size(), 1u);
    // The stub returns the minimum, so the draw picks cell 0 with thickness 3. Only (0, 1) can
    // melt it, so the thickness is cut to 1.
    EXPECT_EQ(ice[0], (CellFrozen{1, 0, 0}));
    EXPECT_EQ(FrozenIceRules::MeltAfterCorrectNumber(ice, 0, 1), std::vector<int>{0});
    EXPECT_EQ(ice[0].frozenState, 0);
}

TEST(FrozenIce, WavesMeltTheRowAndColumnOfACorrectNumberOnly) {
    // The fields are thickness, then the two board coordinates. The entries cover a thick and a
    // thin cell in row 4, one that shares only column 4, one in neither, and one already thawed.
    std::vector<CellFrozen> ice = {{2, 4, 4}, {1, 4, 8}, {3, 0, 4}, {2, 5, 5}, {0, 4, 0}};
    const auto melted = FrozenIceRules::MeltAfterCorrectNumber(ice, 4, 2);  // row 4
    // The result holds indices into the ice list for cells that lost a layer, including those that
    // still have ice left: entry 0 goes from 2 to 1, entry 1 from 1 to 0. Entry 4 was already at 0
    // and is not reported.
    EXPECT_EQ(melted, (std::vector<int>{0, 1}));
    EXPECT_EQ(ice[0].frozenState, 1);
    EXPECT_EQ(ice[1].frozenState, 0);
    EXPECT_EQ(ice[2].frozenState, 3);
    EXPECT_EQ(ice[4].frozenState, 0) << "thawed ice stays thawed";
    FrozenIceRules::MeltAfterCorrectNumber(ice, 7, 4);  // column 4
    EXPECT_EQ(ice[0].frozenState, 0) << "thickness 2 is gone after two waves";
    EXPECT_EQ(ice[2].frozenState, 2);
}

TEST(FrozenIce, ACellWithNothingLeftToPlayInItsRowAndColumnThawsAtOnce) {
    // (0,0) and (0,1) frozen, nothing else to solve in their rows and columns.
    std::vector<CellFrozen> ice = {{1, 0, 0}, {2, 0, 1}};
    std::vector<bool> solved(SIDE * SIDE, true);
    solved[0] = solved[1] = false;
    auto isSolved = [&](int x, int y) { return solved[x * SIDE + y]; };
    // Entries are handled one after another, and each sees the thaws before it. Once (0, 0) is
    // open it can still melt (0, 1), so only the first one is freed; thawing both would give ice
    // away.
    EXPECT_EQ(FrozenIceRules::ThawStranded(ice, BOARD, isSolved), std::vector<int>{0});
    EXPECT_EQ(ice[1].frozenState, 2) << "(0,0) is open now, so (0,1) can still melt";
    solved[0] = true;  // (0,0) played
    // This wave takes (0, 1) from 2 to 1. With (0, 0) solved no other cell can reach it, so the
    // next call removes the last layer at once.
    FrozenIceRules::MeltAfterCorrectNumber(ice, 0, 0);
    EXPECT_EQ(FrozenIceRules::ThawStranded(ice, BOARD, isSolved), std::vector<int>{1});
    EXPECT_EQ(ice[1].frozenState, 0);
}

TEST(FrozenIce, StoredIceOutOfRangeIsClampedOrDroppedWithALogLine) {
    // The flat indices stand for the cells (0, 0), (0, 1), (0, 2) and (1, 1); ice stored anywhere
    // else lies on a clue or off the board.
    const auto toSolve = OnlyToSolve({0, 1, 2, 10});
    struct Case {
        const char* name;
        CellFrozen stored;
        std::vector<CellFrozen> kept;
    };
    const Case cases[] = {
        {"a thickness above the pictures", {7, 0, 1}, {{3, 0, 1}}},
        {"a negative thickness", {-2, 0, 2}, {{0, 0, 2}}},
        {"outside the board", {1, 9, 0}, {}},
        {"a negative index", {1, 0, -1}, {}},
        {"a clue", {1, 0, 3}, {}},
        {"in range", {2, 1, 1}, {{2, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CellFrozen> ice = {c.stored};
        std::vector<std::string> log;
        FrozenIceRules::ClampStored(ice, toSolve, BOARD, 3, [&](const std::string& line) { log.push_back(line); });
        EXPECT_EQ(ice, c.kept);
        // An entry that passes unchanged is silent, while a clamped or dropped one leaves exactly
        // one line.
        EXPECT_EQ(log.size(), c.kept == std::vector<CellFrozen>{c.stored} ? 0u : 1u);
    }
    std::vector<CellFrozen> twice = {{1, 0, 0}, {3, 0, 0}, {1, 0, 1}, {1, 0, 2}, {1, 1, 1}, {1, 0, 1}};
    std::vector<std::string> log;
    FrozenIceRules::ClampStored(twice, toSolve, BOARD, 3, [&](const std::string& line) { log.push_back(line); });
    // The first entry of a cell wins, so {3, 0, 0} and the second {1, 0, 1} are dropped with one
    // line each. The order of the others is kept.
    EXPECT_EQ(twice, (std::vector<CellFrozen>{{1, 0, 0}, {1, 0, 1}, {1, 0, 2}, {1, 1, 1}}));
    EXPECT_EQ(log.size(), 2u);
}

// Whole frozen games on the Hard catalogue: correct numbers in a random order of whatever
// cell is open, waves after each but the last. No game may reach a point where cells are
// left and none is open.
TEST(FrozenIce, EveryGameCanBeFinished) {
#if defined(__SANITIZE_ADDRESS__)
    constexpr int GAMES = 100;  // the sanitizer run makes every step ten times dearer
#else
    constexpr int GAMES = 1000;
#endif
    std::mt19937 engine(2024);
    for (int game = 0; game < GAMES; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        // Levels 1 to 500 are used in turn, so 1000 games play each of them twice with different
        // ice.
        const auto toSolve = HardLevelToSolve(game % 500 + 1);
        const int count = std::uniform_int_distribution<int>(8, 24)(engine);
        auto ice = FrozenIceRules::DrawIce(toSolve, BOARD, count, 1, 4, Draws(engine));
        std::vector<bool> solved(SIDE * SIDE);
        for (int i = 0; i < SIDE * SIDE; ++i) solved[i] = !toSolve[i];
        auto isSolved = [&](int x, int y) { return solved[x * SIDE + y]; };
        // Drawn ice may leave a cell without any open melter from the start, so stranded cells are
        // freed before the first move.
        FrozenIceRules::ThawStranded(ice, BOARD, isSolved);
        for (;;) {
            std::vector<int> open;
            for (int i = 0; i < SIDE * SIDE; ++i)
                if (!solved[i] && !FrozenIceRules::HasIce(ice, i / SIDE, i % SIDE)) open.push_back(i);
            const bool done = std::all_of(solved.begin(), solved.end(), [](bool s) { return s; });
            // This has to come before the check for open cells, because a finished board has no
            // open cell either.
            if (done) break;
            ASSERT_FALSE(open.empty()) << "locked: cells left, all under ice";
            const int cell = open[std::uniform_int_distribution<int>(0, static_cast<int>(open.size()) - 1)(engine)];
            // The cell is marked solved before the ice is updated. Otherwise ThawStranded would
            // still count it as a cell that can melt its neighbours.
            solved[cell] = true;
            FrozenIceRules::MeltAfterCorrectNumber(ice, cell / SIDE, cell % SIDE);
            FrozenIceRules::ThawStranded(ice, BOARD, isSolved);
        }
    }
}
