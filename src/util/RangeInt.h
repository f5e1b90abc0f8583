#pragma once
#include "util/ComparisonsInRangeType.h"

// One row of an int range table.
struct RangeInt {
    int min = 0;
    int max = 0;
    int returnValue = 0;

    bool Contains(int key, ComparisonsInRangeType type) const {
        switch (type) {
            case ComparisonsInRangeType::Min_Equal_And_Max_Equal:
                return min <= key && key <= max;
            case ComparisonsInRangeType::Min_Not_Equal_And_Max_Not_Equal:
                return min < key && key < max;
            case ComparisonsInRangeType::Min_Equal_And_Max_Not_Equal:
                return min <= key && key < max;
            case ComparisonsInRangeType::Min_Not_Equal_And_Max_Equal:
                return min < key && key <= max;
        }
        return false;
    }
};
