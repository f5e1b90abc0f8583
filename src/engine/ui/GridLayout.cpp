/*
 * Places children in equal cells, row by row. Arrange settles the column count, aligns the whole
 * block inside the padding, then derives each position from the child's index.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

float AlignOffset(LayoutAlign align, float free) {
    // A block larger than its space starts at the padding edge and overflows at the far side,
    // whatever the alignment.
    if (free <= 0.0f) return 0.0f;
    switch (align) {
        case LayoutAlign::Start:
            return 0.0f;
        case LayoutAlign::Center:
            return free * 0.5f;
        case LayoutAlign::End:
            return free;
    }
    return 0.0f;
}

}  // namespace

int GridLayout::ColumnCount(float width) const {
    if (columns > 0) return columns;
    const float inner = width - padding.left - padding.right;
    const float step = cellSize.x + spacing.x;
    if (step <= 0.0f) return 1;
    // The last column needs no gap after it, so one is added to the width: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small term keeps rounding from losing a column that
    // fits exactly.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x) / step + 1e-3f)));
}

Vec2 GridLayout::PreferredSize() const {
    const int count = static_cast<int>(LayoutChildren().size());
    // No width is known here, so without a fixed count the children are measured as one row.
    const int cols = columns > 0 ? columns : std::max(1, count);
    // Rounds up: 10 children in 4 columns take 3 rows.
    const int rows = count == 0 ? 0 : (count + cols - 1) / cols;
    const int usedCols = std::min(cols, count);
    auto span = [](int n, float cell, float gap) { return n <= 0 ? 0.0f : n * cell + (n - 1) * gap; };
    return {padding.left + padding.right + span(usedCols, cellSize.x, spacing.x),
            padding.top + padding.bottom + span(rows, cellSize.y, spacing.y)};
}

void GridLayout::Arrange(Vec2 ownSize) {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const int cols = ColumnCount(ownSize.x);
    const int count = static_cast<int>(children.size());
    const int rows = (count + cols - 1) / cols;
    // Two children in a grid of five columns are aligned as a block of two.
    const int usedCols = std::min(cols, count);
    const float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    const float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    const float innerW = ownSize.x - padding.left - padding.right;
    const float innerH = ownSize.y - padding.top - padding.bottom;
    const float left = padding.left + AlignOffset(horizontalAlign, innerW - blockW);
    const float top = padding.top + AlignOffset(verticalAlign, innerH - blockH);
    for (int i = 0; i < count; ++i) {
        const int col = i % cols;
        const int row = i / cols;
        PlaceChild(*children[i],
                   {left + col * (cellSize.x + spacing.x), top + row * (cellSize.y + spacing.y)}, cellSize);
    }
}

}  // namespace engine
