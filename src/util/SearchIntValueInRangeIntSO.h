#pragma once
// Range table: int key -> int (the experience a level needs). Every
// range containing the key overwrites the result, so the last match wins;
// with no match the last range's value is used; an empty table gives -1.
//
// Asset file: {"type": "SearchIntValueInRangeIntSO", "comparisonsInRangeType": 2,
//              "ranges": [{"min": 1, "max": 5, "returnValue": 100}, ...]}
#include <vector>

#include "shared/ExtendedSharedAsset.h"
#include "util/ISearch.h"
#include "util/RangeInt.h"
#include "util/RangeTableScan.h"

class SearchIntValueInRangeIntSO : public ExtendedSharedAsset, public ISearch<int, int> {
public:
    static constexpr const char* TYPE_NAME = "SearchIntValueInRangeIntSO";

    ComparisonsInRangeType comparisonsInRangeType = ComparisonsInRangeType::Min_Equal_And_Max_Equal;
    std::vector<RangeInt> ranges;
    int currentValue = -1;

    int Search(int keySearch) override;
    void Configure(const nlohmann::ordered_json& config) override;
};
