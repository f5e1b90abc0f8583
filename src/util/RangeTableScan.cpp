/*
 * Tests a key against one row's bounds and reads which comparison a table uses; both Search tables
 * rely on it for their matches.
 */
#include "util/RangeTableScan.h"

#include "shared/SharedAssetConfig.h"

bool RangeTableScan::Holds(int min, int max, int key, ComparisonsInRangeType type) {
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
    // Reached only by a value outside the four enumerators, which then matches no row.
    return false;
}

void RangeTableScan::ReadComparison(const SharedAssetConfig& reader, ComparisonsInRangeType& type) {
    int value = static_cast<int>(type);
    if (!reader.Read("comparisonsInRangeType", value)) return;
    // Checked before the cast, so a file can't bring in an unknown comparison: 4 is reported and
    // the earlier type stays.
    if (value >= 0 && value <= 3)
        type = static_cast<ComparisonsInRangeType>(value);
    else
        reader.Problem("comparisonsInRangeType", "is not 0 to 3");
}
