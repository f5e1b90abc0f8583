/*
 * Serves the main tabs of the statistics popup, as names for a scroll list and as whole tags found
 * by index. Configure checks the tags and clears the cached names, which GetItems rebuilds when
 * next called.
 */
#include "statistics/StatisticsGameModes.h"

#include "engine/core/Logger.h"
#include "shared/SharedAssetConfig.h"

std::vector<std::any> StatisticsGameModes::GetItems() {
    // The names are rebuilt only while the cache is empty, so a tag added straight to the public
    // vector later does not appear here.
    if (scrollItems.empty())
        for (const auto& tag : statisticsGameModeTags) scrollItems.emplace_back(tag.name);
    return scrollItems;
}

StatisticsGameModeTag StatisticsGameModes::Search(int index) {
    if (index < 0 || index >= Count()) {
        engine::Logger::Error("Statistics Search Out Of Range ", index);
        return {};
    }
    return statisticsGameModeTags[static_cast<std::size_t>(index)];
}

void StatisticsGameModes::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    std::vector<StatisticsGameModeTag> tags;
    reader.Read("statisticsGameModeTags", tags);
    statisticsGameModeTags.clear();
    scrollItems.clear();
    for (auto& tag : tags) {
        const bool hasSecondRow = !tag.statisticsNamesDisplay.empty();
        // Three labels need exactly three keys; without labels one key is enough, and further keys
        // are accepted.
        const bool keysFit = hasSecondRow
                                 ? tag.statisticsNamesSearch.size() == tag.statisticsNamesDisplay.size()
                                 : !tag.statisticsNamesSearch.empty();
        if (!keysFit) {
            reader.Problem("statisticsGameModeTags",
                           "has a tab whose keys do not fit its labels; it is dropped");
            continue;
        }
        statisticsGameModeTags.push_back(std::move(tag));
    }
}
