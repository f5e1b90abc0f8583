#pragma once
// One row of the player's board.
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "puzzle/CellData.h"

struct CellDataGroup {
    std::string nameCellGroup;  // the row index in decimal
    int id = 0;
    std::vector<CellData> cells;  // index = column
};

SUDOKU_JSON_RECORD(CellDataGroup, nameCellGroup, id, cells)
