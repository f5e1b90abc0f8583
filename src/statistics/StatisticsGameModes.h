#pragma once
// The main tabs of the statistics popup. Asset file:
//   {"type": "StatisticsGameModes", "statisticsGameModeTags": [
//      {"name": "mode_normal", "gameModeName": 1,
//       "statisticsNamesDisplay": ["difficulty_easy", ...],
//       "statisticsNamesSearch": ["Normal_Normal_0", ...]}, ...]}
// A tab with second-row labels needs one key per label; a tab without them
// needs at least one key. A tab that breaks this is dropped with a log line.
#include <any>
#include <vector>

#include "shared/ExtendedSharedAsset.h"
#include "statistics/StatisticsGameModeTag.h"
#include "ui/IGetScrollItems.h"
#include "util/ISearch.h"

class StatisticsGameModes : public ExtendedSharedAsset,
                            public ISearch<int, StatisticsGameModeTag>,
                            public IGetScrollItems {
public:
    static constexpr const char* TYPE_NAME = "StatisticsGameModes";

    std::vector<StatisticsGameModeTag> statisticsGameModeTags;

    // The tab names (word-table keys), built once.
    std::vector<std::any> GetItems() override;
    // The tab at an index; outside the list, an empty tab and the error
    // "Statistics Search Out Of Range ".
    StatisticsGameModeTag Search(int index) override;
    int Count() const { return static_cast<int>(statisticsGameModeTags.size()); }

    void Configure(const nlohmann::ordered_json& config) override;

private:
    std::vector<std::any> scrollItems;
};
