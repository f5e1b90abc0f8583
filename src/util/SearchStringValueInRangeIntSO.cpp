#include "util/SearchStringValueInRangeIntSO.h"

#include "shared/SharedAssetConfig.h"
#include "util/RangeTableScan.h"

std::string SearchStringValueInRangeIntSO::Search(int keySearch) {
    const int match = RangeTableScan::LastMatch(ranges, keySearch, comparisonsInRangeType);
    std::string result = match >= 0 ? ranges[static_cast<std::size_t>(match)].returnValue : std::string();
    if (result.empty() && !ranges.empty()) result = ranges.front().returnValue;
    currentValue = result;
    return result;
}

void SearchStringValueInRangeIntSO::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    RangeTableScan::ReadComparison(reader, comparisonsInRangeType);
    ranges.clear();
    const auto* list = reader.Array("ranges");
    if (!list) return;
    for (const auto& item : *list) {
        RangeString range;
        SharedAssetConfig row(*this, item);
        row.Read("description", range.description);
        row.Read("min", range.min);
        row.Read("max", range.max);
        row.Read("returnValue", range.returnValue);
        ranges.push_back(std::move(range));
    }
}
