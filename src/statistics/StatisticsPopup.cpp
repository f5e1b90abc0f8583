/*
 * Shows the figures of one statistics record, chosen by a main tab and, where the mode has them, a
 * second-row tab. Selecting a main tab remembers the record keys of its tag, then either sets up
 * the second row or shows the record of the first key. A second-row tab picks from those
 * remembered keys by its index. The chosen record is copied into statisticsData, which ShowStats
 * turns into label texts.
 */
#include "statistics/StatisticsPopup.h"

#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "statistics/StatisticsTagItem.h"
#include "statistics/StatisticsText.h"
#include "util/StringUtility.h"

void StatisticsPopup::Initialize() {
    if (evtStatisticsMainGameModeClicked) {
        // Taken off before it is put on, so that a repeated Initialize does not leave the handler
        // subscribed twice.
        evtStatisticsMainGameModeClicked->Unsubscribe({this, &StatisticsPopup::MainGameModeItemSelected});
        evtStatisticsMainGameModeClicked->Subscribe({this, &StatisticsPopup::MainGameModeItemSelected});
    }
    if (evtStatisticsSubGameModeClicked) {
        evtStatisticsSubGameModeClicked->Unsubscribe({this, &StatisticsPopup::SubGameModeItemSelected});
        evtStatisticsSubGameModeClicked->Subscribe({this, &StatisticsPopup::SubGameModeItemSelected});
    }
    subscribed = true;
    UIPopup::Initialize();
}

void StatisticsPopup::OnDestroy() {
    // If Initialize never ran, there is nothing to take off.
    if (!subscribed) return;
    if (evtStatisticsMainGameModeClicked)
        evtStatisticsMainGameModeClicked->Unsubscribe({this, &StatisticsPopup::MainGameModeItemSelected});
    if (evtStatisticsSubGameModeClicked)
        evtStatisticsSubGameModeClicked->Unsubscribe({this, &StatisticsPopup::SubGameModeItemSelected});
}

void StatisticsPopup::ShowExtended(const std::any& param) {
    // The figures may have changed since the popup was last open.
    MainGameModeItemSelected(mainSelectedIndex ? mainSelectedIndex->GetValue() : 0);
    UIPopup::ShowExtended(param);
}

void StatisticsPopup::MainGameModeItemSelected(int index) {
    if (displayLogger) engine::Logger::Info("MainGameModeItemSelected");
    if (!searchStatisticsGameModeTag) return;
    const StatisticsGameModeTag tag = searchStatisticsGameModeTag->Search(index);
    // The keys have to be in place before LoadSubTabs, because setting up a tab can lead to
    // SubGameModeItemSelected, which reads them.
    keysSeachStatisticsData = tag.statisticsNamesSearch;
    if (!tag.statisticsNamesDisplay.empty()) {
        if (subGameModeTagContainer) subGameModeTagContainer->SetActive(true);
        LoadSubTabs(tag);
        return;
    }
    if (subGameModeTagContainer) subGameModeTagContainer->SetActive(false);
    // StatisticsGameModes gives a tag without keys for an index outside its list; the empty record
    // then replaces the figures of the previous tab.
    if (keysSeachStatisticsData.empty()) {
        statisticsData = StatisticsData();
        ShowStats();
        return;
    }
    ShowRecord(keysSeachStatisticsData.front());
}

void StatisticsPopup::LoadSubTabs(const StatisticsGameModeTag& tag) {
    // A new row starts at its first tab; Setup of that tab shows its record.
    if (!subGameModeTags.empty() && subGameModeTags.front()->selectedIndex)
        subGameModeTags.front()->selectedIndex->SetValue(0);
    // The row reuses a fixed set of tab items: with 6 items and 4 labels, items 4 and 5 are
    // hidden. Labels beyond the number of items are not shown.
    for (std::size_t i = 0; i < subGameModeTags.size(); ++i) {
        StatisticsTagItem* item = subGameModeTags[i];
        const bool used = i < tag.statisticsNamesDisplay.size();
        item->Object().SetActive(used);
        if (!used) continue;
        const std::string& key = tag.statisticsNamesDisplay[i];
        item->Index = static_cast<int>(i);
        item->Setup(std::any(localize ? localize(key) : key), false);
    }
}

void StatisticsPopup::SubGameModeItemSelected(int index) {
    if (displayLogger) engine::Logger::Info("SubGameModeItemSelected");
    if (index < 0 || index >= static_cast<int>(keysSeachStatisticsData.size())) {
        engine::Logger::Error("Statistics Search Out Of Range ", index);
        return;
    }
    ShowRecord(keysSeachStatisticsData[static_cast<std::size_t>(index)]);
}

void StatisticsPopup::ShowRecord(const std::string& key) {
    StatisticsData* record = searchStatisticsData ? searchStatisticsData->Search(key) : nullptr;
    // Copied, because a record found in StatisticsContainer can move when a later search adds
    // another. Without a record, an empty one with this key is shown.
    statisticsData = record ? *record : StatisticsData(key);
    ShowStats();
}

void StatisticsPopup::ShowStats() {
    const StatisticsData& s = statisticsData;
    // The order here has to match statisticsDisplayText, since text i goes to label i. The average
    // shows NO_TIME until a game has been started.
    const std::array<std::string, DISPLAY_COUNT> texts{
        StringUtility::CreateString(s.gamesStarted),
        StringUtility::CreateString(s.gamesWon),
        StringUtility::CreateStringWithParams(s.winRate, "%"),
        StringUtility::CreateString(s.winsWithNoMistakes),
        StatisticsText::BestTime(s.bestTime),
        s.gamesStarted > 0 ? StatisticsText::Time(s.avgTime) : std::string(StatisticsText::NO_TIME),
        StringUtility::CreateString(s.currentWinStreak),
        StringUtility::CreateString(s.bestWinsStreak),
    };
    for (std::size_t i = 0; i < DISPLAY_COUNT; ++i)
        if (statisticsDisplayText[i]) statisticsDisplayText[i]->SetText(texts[i]);
}
