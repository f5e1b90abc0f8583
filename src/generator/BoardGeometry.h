#pragma once
// Which cells of a board belong together. A unit is a set of cells that must
// hold each digit at most once: every row, every column, every box, and
// whatever a rule variant adds (a killer cage). Highlighting, note checks,
// auto-removed notes, completion waves and the pad's counts all ask this one
// value instead of writing their own row/column/box loops.
//
// Box shape: a box is `boxHeight` rows tall and `boxWidth` columns wide, and
// the board's side is boxHeight x boxWidth (3 x 3 boxes make the 9 x 9 board;
// 2 x 3 boxes, two rows of three, make a 6 x 6 board).
//
// Unit order: rows 0..n-1 first, then columns 0..n-1, then boxes in reading
// order (left to right, top to bottom), then added units in the order added.
// So row r is unit r, column c is unit n + c, box b is unit 2n + b.
#include <cstddef>
#include <vector>

namespace SudokuBoardCreator {

struct BoardCell {
    int row = 0;
    int col = 0;

    friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

enum class BoardUnitKind : int { Row = 0, Column = 1, Box = 2, Added = 3 };

struct BoardUnit {
    BoardUnitKind kind = BoardUnitKind::Row;
    int index = 0;  // the row, column or box number; for added units their order of addition
    std::vector<BoardCell> cells;
};

class BoardGeometry {
public:
    // A board without cells: what a record that holds no game has.
    BoardGeometry() = default;
    // A box shape with a side below 1 gives the empty board.
    BoardGeometry(int boxHeight, int boxWidth);

    int BoxHeight() const { return boxHeight; }
    int BoxWidth() const { return boxWidth; }
    // Cells along one side (also the number of digits).
    int Size() const { return size; }
    int CellCount() const { return size * size; }
    bool IsInside(int row, int col) const { return row >= 0 && col >= 0 && row < size && col < size; }

    int RowUnit(int row) const { return row; }
    int ColumnUnit(int col) const { return size + col; }
    int BoxUnit(int row, int col) const;

    // Adds a unit such as a cage; cells off the board are left out. Gives its unit number.
    int AddUnit(std::vector<BoardCell> cells);

    const std::vector<BoardUnit>& Units() const { return units; }
    const BoardUnit& Unit(int unit) const { return units[static_cast<std::size_t>(unit)]; }
    const std::vector<BoardCell>& CellsOfUnit(int unit) const { return Unit(unit).cells; }
    // The unit numbers a cell belongs to: its row, column and box, then added units.
    const std::vector<int>& UnitsOfCell(int row, int col) const;
    // Every other cell that shares a unit with this one, each once, in reading order.
    std::vector<BoardCell> PeersOf(int row, int col) const;
    bool SharesUnit(BoardCell a, BoardCell b) const;

private:
    std::size_t CellIndex(int row, int col) const { return static_cast<std::size_t>(row * size + col); }
    void AddStandardUnit(BoardUnitKind kind, int index, std::vector<BoardCell> cells);

    int boxHeight = 0;
    int boxWidth = 0;
    int size = 0;
    std::vector<BoardUnit> units;
    std::vector<std::vector<int>> unitsOfCell;  // index: row * size + col
};

}  // namespace SudokuBoardCreator
