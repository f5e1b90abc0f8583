#pragma once
// The board's cell views by [row, column], row 0 at the top. A plain value:
// copies share the views, which live in the board's pool for the whole game.
#include <cstddef>
#include <vector>

class ICell;

class GridCells {
public:
    GridCells() = default;
    GridCells(int rowCount, int colCount)
        : rows(rowCount), cols(colCount), cells(static_cast<std::size_t>(rowCount * colCount), nullptr) {}

    int RowCount() const { return rows; }
    int ColCount() const { return cols; }
    bool Empty() const { return cells.empty(); }
    bool IsInside(int row, int col) const { return row >= 0 && col >= 0 && row < rows && col < cols; }

    ICell* Get(int row, int col) const {
        return IsInside(row, col) ? cells[static_cast<std::size_t>(row * cols + col)] : nullptr;
    }
    void Set(int row, int col, ICell* cell) {
        if (IsInside(row, col)) cells[static_cast<std::size_t>(row * cols + col)] = cell;
    }
    // Row-major.
    const std::vector<ICell*>& All() const { return cells; }

private:
    int rows = 0;
    int cols = 0;
    std::vector<ICell*> cells;
};
