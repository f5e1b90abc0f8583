#pragma once
// One row of raw values (clues or solution).
#include <vector>

#include "engine/storage/JsonRecord.h"

struct IntGroup {
    std::vector<int> elements;  // index = column
};

SUDOKU_JSON_RECORD(IntGroup, elements)
