#pragma once
// One frozen cell of a frozen game. The stored keys name the indices the other way round:
// `col` holds the first board index (the row of the level record), `row` the second.
#include "engine/storage/JsonRecord.h"

struct CellFrozen {
    int frozenState = 0;  // layers of ice left; 0 = thawed
    int col = 0;
    int row = 0;

    bool operator==(const CellFrozen&) const = default;
};

SUDOKU_JSON_RECORD(CellFrozen, frozenState, col, row)
