#pragma once
// A variant's decoration views over the board cells, [row][column]: each made with the
// first game that needs it (View::Build on the cell) and reused by every game after.
#include <cstddef>
#include <vector>

#include "board/GridCells.h"

template <class View>
class CellViewTable {
public:
    View* At(const GridCells& grid, int row, int col) {
        ICell* cell = grid.Get(row, col);
        if (!cell) return nullptr;
        if (static_cast<int>(views.size()) < grid.RowCount()) views.resize(static_cast<std::size_t>(grid.RowCount()));
        auto& line = views[static_cast<std::size_t>(row)];
        if (static_cast<int>(line.size()) < grid.ColCount())
            line.resize(static_cast<std::size_t>(grid.ColCount()), nullptr);
        View*& view = line[static_cast<std::size_t>(col)];
        if (!view) view = &View::Build(*cell);
        return view;
    }
    // The view over (row, col) if one was made.
    View* Find(int row, int col) const {
        if (row < 0 || row >= static_cast<int>(views.size())) return nullptr;
        const auto& line = views[static_cast<std::size_t>(row)];
        return col >= 0 && col < static_cast<int>(line.size()) ? line[static_cast<std::size_t>(col)] : nullptr;
    }
    template <class Action>
    void ForEach(Action action) {
        for (auto& line : views)
            for (View* view : line)
                if (view) action(*view);
    }

private:
    std::vector<std::vector<View*>> views;
};
