/*
 * Answers an int key from rows that Configure replaces as a whole, remembering the last answer in
 * currentValue.
 */
#include "util/SearchIntValueInRangeIntSO.h"

#include "util/RangeTableScan.h"

int SearchIntValueInRangeIntSO::Search(int keySearch) {
    const int match = RangeTableScan::LastMatch(ranges, keySearch, comparisonsInRangeType);
    int result = match >= 0 ? ranges[static_cast<std::size_t>(match)].returnValue : -1;
    // Because -1 marks no match, a matching row that returns -1 also falls back to the last row.
    if (result == -1 && !ranges.empty()) result = ranges.back().returnValue;
    currentValue = result;
    return result;
}

void SearchIntValueInRangeIntSO::Configure(const nlohmann::ordered_json& config) {
    RangeTableScan::ReadTable(*this, config, comparisonsInRangeType, ranges);
}
