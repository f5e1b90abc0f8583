#pragma once
// One main tab of the statistics popup: a play mode, the labels of its second
// row of tabs (difficulties or variants; none when the mode has one record)
// and the record keys, one per second-row tab, or a single key.
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

struct StatisticsGameModeTag {
    std::string name;  // word-table key of the tab's label
    int gameModeName = 0;
    std::vector<std::string> statisticsNamesDisplay;  // word-table keys
    std::vector<std::string> statisticsNamesSearch;
};

SUDOKU_JSON_RECORD(StatisticsGameModeTag, name, gameModeName, statisticsNamesDisplay, statisticsNamesSearch)
