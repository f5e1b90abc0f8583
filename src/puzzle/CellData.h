#pragma once
// One cell of the player's board: the shown digit placed there and the note
// digits in the order they were entered.
#include <vector>

#include "engine/storage/JsonRecord.h"

struct CellData {
    int num = -1;  // shown digit 1..gridSize, -1 for none
    bool hasHint = false;
    std::vector<int> notesNumber;
};

SUDOKU_JSON_RECORD(CellData, num, hasHint, notesNumber)
