#pragma once
// One cage of a killer game as it is saved: its index, the sum of its shown solution
// digits, the cell that shows the sum and its cells. Positions are (x, y) with x the row
// and y the column of the level record.
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "generator/GridPosition.h"

namespace GeneratorSubMatrix {
SUDOKU_JSON_RECORD(GridPosition, x, y)
}  // namespace GeneratorSubMatrix

struct CellsKiller {
    int id = 0;
    int totalNumber = 0;
    GeneratorSubMatrix::GridPosition girdPositionShowClueNumber;
    std::vector<GeneratorSubMatrix::GridPosition> cellsGridPosition;
};

SUDOKU_JSON_RECORD(CellsKiller, id, totalNumber, girdPositionShowClueNumber, cellsGridPosition)
