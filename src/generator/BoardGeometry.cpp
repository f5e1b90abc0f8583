/*
 * Builds two tables that mirror each other, the cells of each unit and the units of each cell, and
 * answers questions about peers from them. The constructor fills both for rows, columns and boxes,
 * and AddUnit appends to both, so added units show up in the lookups at once. A unit's number is
 * its position in the list, so the order of appending matters.
 */
#include "generator/BoardGeometry.h"

#include <algorithm>
#include <utility>

namespace SudokuBoardCreator {

BoardGeometry::BoardGeometry(int height, int width) {
    // The size stays 0 here, so no cell counts as inside and the cell lookups give empty answers.
    if (height < 1 || width < 1) return;
    boxHeight = height;
    boxWidth = width;
    size = height * width;
    unitsOfCell.assign(static_cast<std::size_t>(CellCount()), {});
    for (int row = 0; row < size; ++row) {
        std::vector<BoardCell> cells;
        for (int col = 0; col < size; ++col) cells.push_back({row, col});
        AddStandardUnit(BoardUnitKind::Row, row, std::move(cells));
    }
    for (int col = 0; col < size; ++col) {
        std::vector<BoardCell> cells;
        for (int row = 0; row < size; ++row) cells.push_back({row, col});
        AddStandardUnit(BoardUnitKind::Column, col, std::move(cells));
    }
    // Boxes per band: size / boxWidth across, size / boxHeight down.
    const int boxesAcross = size / boxWidth;
    for (int box = 0; box < size; ++box) {
        // With 2 x 3 boxes there are 2 across, so box 3 starts at row 2, column 3.
        const int top = (box / boxesAcross) * boxHeight;
        const int left = (box % boxesAcross) * boxWidth;
        std::vector<BoardCell> cells;
        for (int r = 0; r < boxHeight; ++r)
            for (int c = 0; c < boxWidth; ++c) cells.push_back({top + r, left + c});
        AddStandardUnit(BoardUnitKind::Box, box, std::move(cells));
    }
}

void BoardGeometry::AddStandardUnit(BoardUnitKind kind, int index, std::vector<BoardCell> cells) {
    const int unit = static_cast<int>(units.size());
    // Must run before the cells are moved into the unit below.
    for (const BoardCell& cell : cells) unitsOfCell[CellIndex(cell.row, cell.col)].push_back(unit);
    units.push_back(BoardUnit{kind, index, std::move(cells)});
}

int BoardGeometry::BoxUnit(int row, int col) const {
    const int boxesAcross = size / boxWidth;
    // With 2 x 3 boxes, cell (3, 4) gives 12 + 1 * 2 + 1 = 15, which is box 3.
    return 2 * size + (row / boxHeight) * boxesAcross + col / boxWidth;
}

int BoardGeometry::AddUnit(std::vector<BoardCell> cells) {
    // Filtering comes first because a flat index can alias: on a 9 x 9 board (0, 9) would land on
    // cell (1, 0).
    std::erase_if(cells, [&](const BoardCell& cell) { return !IsInside(cell.row, cell.col); });
    const int added = static_cast<int>(std::count_if(units.begin(), units.end(), [](const BoardUnit& unit) {
        return unit.kind == BoardUnitKind::Added;
    }));
    const int unit = static_cast<int>(units.size());
    for (const BoardCell& cell : cells) unitsOfCell[CellIndex(cell.row, cell.col)].push_back(unit);
    units.push_back(BoardUnit{BoardUnitKind::Added, added, std::move(cells)});
    return unit;
}

const std::vector<int>& BoardGeometry::UnitsOfCell(int row, int col) const {
    static const std::vector<int> none;
    return IsInside(row, col) ? unitsOfCell[CellIndex(row, col)] : none;
}

std::vector<BoardCell> BoardGeometry::PeersOf(int row, int col) const {
    // Flags merge cells met through several units, and scanning them afterwards gives reading
    // order.
    std::vector<bool> seen(static_cast<std::size_t>(CellCount()), false);
    for (int unit : UnitsOfCell(row, col))
        for (const BoardCell& cell : CellsOfUnit(unit)) seen[CellIndex(cell.row, cell.col)] = true;
    std::vector<BoardCell> peers;
    if (!IsInside(row, col)) return peers;
    seen[CellIndex(row, col)] = false;
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c)
            if (seen[CellIndex(r, c)]) peers.push_back({r, c});
    return peers;
}

bool BoardGeometry::SharesUnit(BoardCell a, BoardCell b) const {
    // A cell off the board has no units, so it shares none.
    const auto& unitsOfB = UnitsOfCell(b.row, b.col);
    for (int unit : UnitsOfCell(a.row, a.col))
        if (std::find(unitsOfB.begin(), unitsOfB.end(), unit) != unitsOfB.end()) return true;
    return false;
}

}  // namespace SudokuBoardCreator
