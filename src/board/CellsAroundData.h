#pragma once
// The result of one scan of the selected cell's area: every cell once, and
// the cells of each kind of area, both in the order the scan met them.
#include <algorithm>
#include <utility>
#include <vector>

#include "board/CellsAreaType.h"

class ICell;

class CellsAroundData {
public:
    using AreaCells = std::pair<CellsAreaType, std::vector<ICell*>>;

    std::vector<ICell*> cells;
    // Kinds in the order the scan first added them (row, column, box).
    std::vector<AreaCells> cellsArea;

    void Clear() {
        cells.clear();
        cellsArea.clear();
    }
    void Add(ICell* cell, CellsAreaType kind) {
        if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
        AreaOf(kind).push_back(cell);
    }
    const std::vector<ICell*>* Find(CellsAreaType kind) const {
        for (const auto& [k, list] : cellsArea)
            if (k == kind) return &list;
        return nullptr;
    }

private:
    std::vector<ICell*>& AreaOf(CellsAreaType kind) {
        for (auto& [k, list] : cellsArea)
            if (k == kind) return list;
        cellsArea.emplace_back(kind, std::vector<ICell*>{});
        return cellsArea.back().second;
    }
};
