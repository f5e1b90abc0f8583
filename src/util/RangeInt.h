#pragma once
#include "util/ComparisonsInRangeType.h"
#include "util/RangeTableScan.h"

// One row of an int range table.
struct RangeInt {
    int min = 0;
    int max = 0;
    int returnValue = 0;

    bool Contains(int key, ComparisonsInRangeType type) const {
        return RangeTableScan::Holds(min, max, key, type);
    }
};
