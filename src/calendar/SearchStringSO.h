#pragma once
// An index -> text lookup: the month names of the calendar and the trophy
// room, the weekday letters of the grid. With `usedOutsideValue` the texts
// are localized strings (word-table keys in the asset file), else plain
// texts. Asset file:
//   {"type": "SearchStringSO", "usedOutsideValue": true,
//    "localizedKeys": ["month_1", ...], "valuesInside": ["January", ...]}
#include <string>
#include <vector>

#include "shared/ExtendedSharedAsset.h"
#include "shared/IVariable.h"
#include "util/ISearch.h"

class SearchStringSO : public ExtendedSharedAsset, public ISearch<int, std::string> {
public:
    static constexpr const char* TYPE_NAME = "SearchStringSO";

    std::vector<std::string> valuesInside;
    bool usedOutsideValue = false;
    std::vector<IVariable<std::string>*> valuesOutside;

    void Configure(const nlohmann::ordered_json& config) override;
    // Entry i; "" with "Search String Index Out Of Range i" outside the list.
    std::string Search(int index) override;
    int Count() const;
};
