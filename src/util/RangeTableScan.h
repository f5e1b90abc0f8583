#pragma once
// The one scan of the range tables (int and string results alike): a key is
// held by a range under one of the four comparisons, and the LAST range that
// holds it wins, so a later, narrower row can override an earlier, wider one.
#include <vector>

#include <nlohmann/json.hpp>

#include "shared/SharedAssetConfig.h"
#include "util/ComparisonsInRangeType.h"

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

    // A table's data file: its comparison and its "ranges" of min, max,
    // returnValue (and a description where the row has one).
    template <class Range>
    static void ReadTable(const ExtendedSharedAsset& owner, const nlohmann::ordered_json& config,
                          ComparisonsInRangeType& type, std::vector<Range>& ranges) {
        SharedAssetConfig reader(owner, config);
        ReadComparison(reader, type);
        ranges.clear();
        const auto* list = reader.Array("ranges");
        if (!list) return;
        for (const auto& item : *list) {
            Range range;
            SharedAssetConfig row(owner, item);
            if constexpr (requires { range.description; }) row.Read("description", range.description);
            row.Read("min", range.min);
            row.Read("max", range.max);
            row.Read("returnValue", range.returnValue);
            ranges.push_back(std::move(range));
        }
    }
};
