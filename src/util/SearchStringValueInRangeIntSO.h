#pragma once
// Range table: int key -> text (a word-table key, such as what a level
// opens). It scans like the int table, the last matching range winning; but
// an empty result (no match, or a match with an empty text) takes the FIRST
// range's text, so a table of texts always says something. An empty table
// gives the empty text.
//
// Asset file: {"type": "SearchStringValueInRangeIntSO", "comparisonsInRangeType": 2,
//              "ranges": [{"description": "first days", "min": 1, "max": 3, "returnValue": "tip_win"}, ...]}
#include <string>
#include <vector>

#include "shared/ExtendedSharedAsset.h"
#include "util/ComparisonsInRangeType.h"
#include "util/ISearch.h"
#include "util/RangeString.h"

class SearchStringValueInRangeIntSO : public ExtendedSharedAsset, public ISearch<int, std::string> {
public:
    static constexpr const char* TYPE_NAME = "SearchStringValueInRangeIntSO";

    ComparisonsInRangeType comparisonsInRangeType = ComparisonsInRangeType::Min_Equal_And_Max_Equal;
    std::vector<RangeString> ranges;
    std::string currentValue;

    std::string Search(int keySearch) override;
    void Configure(const nlohmann::ordered_json& config) override;
};
