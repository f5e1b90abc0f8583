/*
 * Answers an int key with a row's text and keeps a copy in currentValue, which Configure leaves
 * untouched until the next Search.
 */
#include "util/SearchStringValueInRangeIntSO.h"

#include "util/RangeTableScan.h"

std::string SearchStringValueInRangeIntSO::Search(int keySearch) {
    const int match = RangeTableScan::LastMatch(ranges, keySearch, comparisonsInRangeType);
    std::string result = match >= 0 ? ranges[static_cast<std::size_t>(match)].returnValue : std::string();
    // With a single row 1 to 3 giving "tip_win", key 9 matches nothing and still gives "tip_win".
    if (result.empty() && !ranges.empty()) result = ranges.front().returnValue;
    currentValue = result;
    return result;
}

void SearchStringValueInRangeIntSO::Configure(const nlohmann::ordered_json& config) {
    RangeTableScan::ReadTable(*this, config, comparisonsInRangeType, ranges);
}
