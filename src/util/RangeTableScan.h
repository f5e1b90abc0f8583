#pragma once
// The one scan of the range tables (int and string results alike): a key is
// held by a range under one of the four comparisons, and the LAST range that
// holds it wins, so a later, narrower row can override an earlier, wider one.
#include <vector>

#include "util/ComparisonsInRangeType.h"

class SharedAssetConfig;

class RangeTableScan {
public:
    static bool Holds(int min, int max, int key, ComparisonsInRangeType type);

    // Index of the last range holding the key, -1 when none does.
    template <class Range>
    static int LastMatch(const std::vector<Range>& ranges, int key, ComparisonsInRangeType type) {
        int found = -1;
        for (std::size_t i = 0; i < ranges.size(); ++i)
            if (Holds(ranges[i].min, ranges[i].max, key, type)) found = static_cast<int>(i);
        return found;
    }

    // Reads "comparisonsInRangeType" (0 to 3); anything else keeps `type` and is logged.
    static void ReadComparison(const SharedAssetConfig& reader, ComparisonsInRangeType& type);
};
