#pragma once
// Sizes the cells of the GridLayout on the same object so that columns x rows
// fill its rectangle: the board and the number pad fit any screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GridLayout;

class GridCellSizeFitter : public Component {
public:
    int columns = 9;
    int rows = 9;
    bool square = true;  // the smaller side wins; the block is centred

    // Writes the cell size for a rectangle of this size.
    void Fit(GridLayout& grid, Vec2 ownSize) const;
    Vec2 CellSizeFor(const GridLayout& grid, Vec2 ownSize) const;
};

}  // namespace engine
