#include "util/SearchIntValueInRangeIntSO.h"

#include "shared/SharedAssetConfig.h"

int SearchIntValueInRangeIntSO::Search(int keySearch) {
    int result = -1;
    for (const auto& range : ranges)
        if (range.Contains(keySearch, comparisonsInRangeType)) result = range.returnValue;
    if (result == -1 && !ranges.empty()) result = ranges.back().returnValue;
    currentValue = result;
    return result;
}

void SearchIntValueInRangeIntSO::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    int type = static_cast<int>(comparisonsInRangeType);
    if (reader.Read("comparisonsInRangeType", type)) {
        if (type >= 0 && type <= 3) {
            comparisonsInRangeType = static_cast<ComparisonsInRangeType>(type);
        } else {
            reader.Problem("comparisonsInRangeType", "is not 0 to 3");
        }
    }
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
