#include "util/SearchIntValueInRangeIntSO.h"

#include "shared/SharedAssetConfig.h"

int SearchIntValueInRangeIntSO::Search(int keySearch) {
    const int match = RangeTableScan::LastMatch(ranges, keySearch, comparisonsInRangeType);
    int result = match >= 0 ? ranges[static_cast<std::size_t>(match)].returnValue : -1;
    if (result == -1 && !ranges.empty()) result = ranges.back().returnValue;
    currentValue = result;
    return result;
}

void SearchIntValueInRangeIntSO::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    RangeTableScan::ReadComparison(reader, comparisonsInRangeType);
    ranges.clear();
    const auto* list = reader.Array("ranges");
    if (!list) return;
    for (const auto& item : *list) {
        RangeInt range;
        SharedAssetConfig row(*this, item);
        row.Read("min", range.min);
        row.Read("max", range.max);
        row.Read("returnValue", range.returnValue);
        ranges.push_back(range);
    }
}
