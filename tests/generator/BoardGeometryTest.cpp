#include "generator/BoardGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using SudokuBoardCreator::BoardCell;
using SudokuBoardCreator::BoardGeometry;
using SudokuBoardCreator::BoardUnitKind;

namespace {

struct Shape {
    int boxHeight;
    int boxWidth;
};

// Every cell is in exactly one row, one column and one box, and each unit
// holds one cell per digit: the partition that makes a board a Sudoku.
class BoardGeometryShapes : public testing::TestWithParam<Shape> {};

TEST_P(BoardGeometryShapes, EveryCellSitsInOneRowColumnAndBoxOfFullSize) {
    const BoardGeometry geometry(GetParam().boxHeight, GetParam().boxWidth);
    const int n = geometry.Size();
    ASSERT_EQ(n, GetParam().boxHeight * GetParam().boxWidth);
    ASSERT_EQ(static_cast<int>(geometry.Units().size()), 3 * n);
    for (const auto& unit : geometry.Units()) {
        ASSERT_EQ(static_cast<int>(unit.cells.size()), n);
        std::set<std::pair<int, int>> distinct;
        for (const BoardCell& cell : unit.cells) distinct.insert({cell.row, cell.col});
        EXPECT_EQ(static_cast<int>(distinct.size()), n);
    }
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const auto& units = geometry.UnitsOfCell(r, c);
            ASSERT_EQ(units.size(), 3u);
            EXPECT_EQ(units[0], geometry.RowUnit(r));
            EXPECT_EQ(units[1], geometry.ColumnUnit(c));
            EXPECT_EQ(units[2], geometry.BoxUnit(r, c));
            const auto& box = geometry.CellsOfUnit(units[2]);
            for (const BoardCell& cell : box) {
                EXPECT_EQ(cell.row / geometry.BoxHeight(), r / geometry.BoxHeight());
                EXPECT_EQ(cell.col / geometry.BoxWidth(), c / geometry.BoxWidth());
            }
            // Peers: the row and column (n - 1 each) plus the box cells outside both.
            const int boxOnly = (geometry.BoxHeight() - 1) * (geometry.BoxWidth() - 1);
            EXPECT_EQ(static_cast<int>(geometry.PeersOf(r, c).size()), 2 * (n - 1) + boxOnly);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BoxShapes, BoardGeometryShapes,
                         testing::Values(Shape{3, 3}, Shape{2, 3}, Shape{3, 2}, Shape{2, 2}, Shape{1, 4},
                                         Shape{4, 5}));

TEST(BoardGeometry, TallBoxesAreNamedByHeightAndWidth) {
    // 3 rows tall, 2 columns wide: the 6 x 6 board has three boxes across and two down.
    const BoardGeometry geometry(3, 2);
    const auto& box = geometry.CellsOfUnit(geometry.BoxUnit(4, 5));
    EXPECT_EQ(geometry.Unit(geometry.BoxUnit(4, 5)).index, 5);
    EXPECT_EQ(box.front(), (BoardCell{3, 4}));
    EXPECT_EQ(box.back(), (BoardCell{5, 5}));
}

TEST(BoardGeometry, AddedUnitJoinsItsCellsAndLeavesOffBoardCellsOut) {
    BoardGeometry geometry(3, 3);
    const int cage = geometry.AddUnit({{0, 2}, {0, 3}, {9, 9}, {-1, 0}});
    EXPECT_EQ(geometry.Unit(cage).kind, BoardUnitKind::Added);
    EXPECT_EQ(geometry.CellsOfUnit(cage).size(), 2u);
    EXPECT_EQ(geometry.UnitsOfCell(0, 3).back(), cage);
    // (0,2) and (1,3) share neither row, column, box nor the cage.
    EXPECT_FALSE(geometry.SharesUnit({0, 2}, {1, 3}));
    EXPECT_TRUE(geometry.SharesUnit({0, 2}, {0, 3}));
    // A cage across a box border makes the neighbour a peer once only.
    const auto peers = geometry.PeersOf(0, 2);
    EXPECT_EQ(std::count(peers.begin(), peers.end(), BoardCell{0, 3}), 1);
}

TEST(BoardGeometry, BadShapesAndOffBoardQuestionsGiveNothing) {
    for (const Shape shape : {Shape{0, 3}, Shape{3, -1}, Shape{0, 0}}) {
        const BoardGeometry geometry(shape.boxHeight, shape.boxWidth);
        EXPECT_EQ(geometry.Size(), 0);
        EXPECT_TRUE(geometry.Units().empty());
    }
    const BoardGeometry geometry(3, 3);
    EXPECT_TRUE(geometry.UnitsOfCell(9, 0).empty());
    EXPECT_TRUE(geometry.PeersOf(-1, 4).empty());
}

}  // namespace
