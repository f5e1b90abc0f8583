/*
 * Checks that a Sudoku board keeps its numbers, candidate masks and row, column and box sets in
 * step while numbers are placed, removed, undone, reset and copied. Digits are stored from 0, so
 * digit d is bit d of a mask, and an empty cell holds -1. Take turns a board into a Snapshot, and
 * the undo and reuse tests compare snapshots instead of single cells, so a change left behind in
 * any recorded part shows up. Undo groups nest: BeginUndo opens one, EndUndo reverts the
 * innermost, and ClearUndo forgets them while keeping the changes.
 */
#include <gtest/gtest.h>

#include <set>

#include "generator/ActionBoard.h"

using SudokuBoardCreator::ActionBoard;

namespace {

// The comparable part of a board. Equality goes member by member, so boards of different sizes
// differ through the lengths of their vectors.
struct Snapshot {
    std::vector<int> numbers, counts;
    std::vector<ActionBoard::Mask> flags, sets;
    bool operator==(const Snapshot&) const = default;
};

// Reads the cells in index order and then the three sets of each unit. On the way it checks that
// each stored candidate count equals the number of bits in its mask, so every snapshot also tests
// that invariant.
Snapshot Take(const ActionBoard& b) {
    Snapshot s;
    for (int i = 0; i < b.CellCount(); ++i) {
        const auto& c = b.CellAt(i);
        s.numbers.push_back(c.number);
        s.counts.push_back(c.possibleNumbersCount);
        s.flags.push_back(c.possibleNumbers);
        EXPECT_EQ(c.possibleNumbersCount, ActionBoard::CountBits(c.possibleNumbers)) << "count out of step";
    }
    for (int u = 0; u < b.size; ++u) {
        s.sets.push_back(b.rowNumbers[u]);
        s.sets.push_back(b.colNumbers[u]);
        s.sets.push_back(b.boxNumbers[u]);
    }
    return s;
}

class ActionBoardTest : public ::testing::Test {
protected:
    void SetUp() override { board.Init(3, 3); }
    ActionBoard board;
};

TEST_F(ActionBoardTest, FreshBoardHasAllCandidatesAndTwentyDistinctPeers) {
    for (int i = 0; i < 81; ++i) {
        const auto& c = board.CellAt(i);
        EXPECT_EQ(c.possibleNumbersCount, 9);
        EXPECT_EQ(c.PossibleNumbersStr(), "0_1_2_3_4_5_6_7_8");
        std::set<int> peers(c.allSeenCells().begin(), c.allSeenCells().end());
        // Twenty peers are 8 in the row, 8 in the column and the 4 box cells outside both. The
        // list and the set having the same size proves that none is listed twice.
        EXPECT_EQ(c.allSeenCells().size(), 20u);
        EXPECT_EQ(peers.size(), 20u);
        EXPECT_FALSE(peers.count(i));
        for (auto p : peers) {
            const auto& q = board.CellAt(p);
            EXPECT_TRUE(q.row == c.row || q.col == c.col || q.boxIndex == c.boxIndex);
        }
    }
}

TEST_F(ActionBoardTest, PlacingAndRemovingTouchesExactlyThePeers) {
    board.SetNumber(0, 0, 4);
    int without = 0;
    // Counts the cells that lost digit 4. Cell 0 is left out because it holds the number itself.
    for (int i = 1; i < 81; ++i) without += !(board.CellAt(i).possibleNumbers & (1u << 4));
    EXPECT_EQ(without, 20);
    EXPECT_EQ(board.rowNumbers[0], 1u << 4);
    EXPECT_EQ(board.colNumbers[0], 1u << 4);
    EXPECT_EQ(board.boxNumbers[0], 1u << 4);
    EXPECT_EQ(board.CellAt(0).possibleNumbersCount, 9) << "own flags are never changed by placing";
    board.RemoveNumber(0, 0);
    for (int i = 0; i < 81; ++i) EXPECT_EQ(board.CellAt(i).possibleNumbersCount, 9);
    EXPECT_EQ(board.rowNumbers[0] | board.colNumbers[0] | board.boxNumbers[0], 0u);
}

TEST_F(ActionBoardTest, RemovalKeepsTheCandidateAwayWhereAnotherUnitStillHoldsIt) {
    board.SetNumber(0, 0, 4);
    board.SetNumber(4, 1, 4);  // column 1 holds 4 too
    board.RemoveNumber(0, 0);
    EXPECT_FALSE(board.cells[0][1].possibleNumbers & (1u << 4)) << "column 1 still holds 4";
    // This cell sees neither row 4 nor column 1, so its only reason to lack 4 was the number just
    // removed.
    EXPECT_TRUE(board.cells[0][2].possibleNumbers & (1u << 4));
    EXPECT_TRUE(board.cells[1][0].possibleNumbers & (1u << 4));
}

TEST_F(ActionBoardTest, EndUndoRestoresACascadeExactly) {
    board.SetNumber(0, 0, 0);
    board.SetNumber(4, 4, 1);
    const Snapshot before = Take(board);
    board.BeginUndo();
    for (int c = 1; c < 8; ++c) board.SetNumber(0, c, c);  // leaves (0, 8) a single
    board.SetNumber(0, 8, 8);
    // The inner group holds only the removal at cell 40, which is row 4, column 4. Its EndUndo
    // must bring the 1 back without touching the row filled by the outer group.
    board.BeginUndo();
    board.RemoveNumber(4, 4);
    board.EndUndo();
    EXPECT_EQ(board.CellAt(40).number, 1) << "inner group reverted";
    board.EndUndo();
    EXPECT_EQ(Take(board), before);
    // The two numbers placed before the groups remain: 81 - 2 = 79.
    EXPECT_EQ(board.EmptyCount(), 79);
    EXPECT_THROW(board.EndUndo(), std::out_of_range);
}

TEST_F(ActionBoardTest, ChangesOutsideAGroupArePermanent) {
    board.BeginUndo();
    board.SetNumber(2, 2, 5);
    // Drops the open group without reverting it, so the 5 stays, and the later EndUndo reaches
    // back only to the second BeginUndo.
    board.ClearUndo();
    board.SetNumber(8, 8, 3);
    board.BeginUndo();
    board.SetNumber(5, 5, 6);
    board.EndUndo();
    EXPECT_EQ(board.cells[2][2].number, 5);
    EXPECT_EQ(board.cells[8][8].number, 3);
    EXPECT_EQ(board.cells[5][5].number, -1);
}

TEST(ActionBoardShapeTest, TwoByThreeBoxesFollowTheBoxOrder) {
    ActionBoard b;
    b.Init(2, 3);
    ASSERT_EQ(b.size, 6);
    // Boxes are 2 rows tall and 3 columns wide, so two stand side by side. Cell (3, 4) is in box
    // row 3 / 2 = 1 and box column 4 / 3 = 1, giving 1 * 2 + 1 = 3.
    EXPECT_EQ(b.GetBoxIndex(3, 4), 3);
    int row = 0, col = 0;
    b.GetBoxRowCol(3, row, col);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 3);
    std::vector<std::pair<int, int>> box3;
    for (auto* c : b.boxCells[3]) box3.emplace_back(c->row, c->col);
    EXPECT_EQ(box3, (std::vector<std::pair<int, int>>{{2, 3}, {2, 4}, {2, 5}, {3, 3}, {3, 4}, {3, 5}}));
    EXPECT_EQ(b.CellAt(0).allSeenCells().size(), 5u + 5u + 2u);
    EXPECT_THROW(b.Init(6, 6), std::invalid_argument);
}

TEST_F(ActionBoardTest, TextFormShowsGridThenCandidates) {
    const std::string text = board.ToString();
    const std::string grid =
        "___ ___ ___\n___ ___ ___\n___ ___ ___\n\n___ ___ ___\n___ ___ ___\n___ ___ ___\n\n"
        "___ ___ ___\n___ ___ ___\n___ ___ ___\n\n";
    ASSERT_EQ(text.substr(0, grid.size()), grid);
    EXPECT_EQ(text.substr(grid.size(), 25), "0,0 | 1_2_3_4_5_6_7_8_9\n0");
    std::size_t lines = 0;
    // Stepping one character past each match makes the search go on to the next cell's line; with
    // 81 cells untouched, each line has the full candidate list.
    for (std::size_t at = grid.size(); (at = text.find(" | 1_2_3_4_5_6_7_8_9\n", at)) != std::string::npos;
         ++at)
        ++lines;
    EXPECT_EQ(lines, 81u);

    board.SetNumber(0, 0, 0);
    board.UseLettersInsteadOfNumbers = true;
    // Digit 0 prints as the first letter, so the stored 8 becomes I.
    EXPECT_EQ(board.ToString().substr(0, 4), "A__ ");
    EXPECT_EQ(board.GetNumberPrintStr(8), "I");
}

}  // namespace

namespace {

// Init on a used board of the same shape empties it in place; CopyFrom takes another
// board's state. Both must leave exactly what building the state afresh gives.
TEST(ActionBoardReuseTest, EmptiedAndCopiedBoardsMatchBoardsBuiltAfresh) {
    // Pairs of cell index and digit, with cells counted row by row.
    const int clues[][2] = {{0, 4}, {10, 2}, {40, 7}, {44, 1}, {80, 4}, {27, 5}};
    ActionBoard used;
    used.Init(3, 3);
    for (const auto& [cell, number] : clues) used.SetNumberAt(cell, number);
    // The mask 0x0F takes digits 0 to 3 from cell 5 directly. No placed number explains that loss,
    // so Init and CopyFrom cannot pass by working the candidates out from the numbers alone.
    used.ClearPossibleNumbers(used.CellAt(5), 0x0F);
    // The group is deliberately left open, so that Init also has to empty the undo stack.
    used.BeginUndo();
    used.SetNumberAt(60, 3);
    used.Init(3, 3);
    ActionBoard fresh;
    fresh.Init(3, 3);
    EXPECT_EQ(Take(used), Take(fresh));
    EXPECT_EQ(used.EmptyCount(), 81);
    EXPECT_EQ(used.undoStack.GroupCount(), 0u);

    for (const auto& [cell, number] : clues) fresh.SetNumberAt(cell, number);
    fresh.ClearPossibleNumbers(fresh.CellAt(5), 0x0F);
    ActionBoard copy;
    copy.Init(2, 3);  // another shape first: the copy takes the shape too
    copy.CopyFrom(fresh);
    EXPECT_EQ(Take(copy), Take(fresh));
    EXPECT_EQ(copy.EmptyCount(), fresh.EmptyCount());
    // Compares an answer that the snapshot does not record.
    EXPECT_EQ(copy.NextNakedSingle(0), fresh.NextNakedSingle(0));
}

}  // namespace
