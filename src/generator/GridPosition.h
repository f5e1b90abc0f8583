#pragma once

#include <vector>

namespace GeneratorSubMatrix {

// A board position: x the row index, y the column index, both from 0.
struct GridPosition {
    int x = 0;
    int y = 0;
    bool operator==(const GridPosition&) const = default;
};

// One killer cage: adjacent cells whose digits add up to the cage's sum.
using Cage = std::vector<GridPosition>;

}  // namespace GeneratorSubMatrix
