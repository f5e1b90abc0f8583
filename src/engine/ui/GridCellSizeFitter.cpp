/*
 * Derives a grid's cell size from its rectangle, padding and gaps.
 */
#include "engine/ui/GridCellSizeFitter.h"

#include <algorithm>

#include "engine/ui/GridLayout.h"

namespace engine {

Vec2 GridCellSizeFitter::CellSizeFor(const GridLayout& grid, Vec2 ownSize) const {
    const int cols = std::max(1, columns);
    const int rowCount = std::max(1, rows);
    // Nine columns in a width of 960, with padding 10 on both sides and spacing 5, leave 900, so
    // cells are 100 wide.
    const float innerW = ownSize.x - grid.padding.left - grid.padding.right - grid.spacing.x * (cols - 1);
    const float innerH = ownSize.y - grid.padding.top - grid.padding.bottom - grid.spacing.y * (rowCount - 1);
    Vec2 cell{std::max(0.0f, innerW / cols), std::max(0.0f, innerH / rowCount)};
    if (square) cell.x = cell.y = std::min(cell.x, cell.y);
    return cell;
}

void GridCellSizeFitter::Fit(GridLayout& grid, Vec2 ownSize) const {
    grid.cellSize = CellSizeFor(grid, ownSize);
    // The grid must wrap at the same count the cells were sized for.
    grid.columns = std::max(1, columns);
}

}  // namespace engine
