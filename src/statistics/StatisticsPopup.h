#pragma once
// The statistics popup: a strip of play-mode tabs, a second strip of
// difficulty or variant tabs where the mode has them, and eight figures of
// the chosen record. Opening it shows the records as they are now.
#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shared/IGameEvent.h"
#include "shared/IVariable.h"
#include "statistics/StatisticsData.h"
#include "statistics/StatisticsGameModeTag.h"
#include "ui/UIPopup.h"
#include "util/ISearch.h"

namespace engine {
class Label;
}
class StatisticsTagItem;

class StatisticsPopup : public UIPopup {
public:
    static constexpr std::size_t DISPLAY_COUNT = 8;

    bool displayLogger = false;

    IGameEvent<int>* evtStatisticsMainGameModeClicked = nullptr;
    IGameEvent<int>* evtStatisticsSubGameModeClicked = nullptr;
    // The second-row tabs, made once for the longest row; unused ones hide.
    std::vector<StatisticsTagItem*> subGameModeTags;
    // Gives each second-row label key its text in the current language.
    std::function<std::string(const std::string& key)> localize;
    ISearch<int, StatisticsGameModeTag>* searchStatisticsGameModeTag = nullptr;
    ISearch<std::string, StatisticsData*>* searchStatisticsData = nullptr;
    engine::SceneObject* subGameModeTagContainer = nullptr;
    std::array<engine::Label*, DISPLAY_COUNT> statisticsDisplayText{};
    StatisticsData statisticsData;
    std::vector<std::string> keysSeachStatisticsData;
    // The main tab shown when the popup opens (the last one chosen).
    IVariable<int>* mainSelectedIndex = nullptr;

    void Initialize() override;
    void ShowExtended(const std::any& param) override;
    void OnDestroy() override;

    void MainGameModeItemSelected(int index);
    void SubGameModeItemSelected(int index);
    void ShowStats();

private:
    void ShowRecord(const std::string& key);
    void LoadSubTabs(const StatisticsGameModeTag& tag);
    bool subscribed = false;
};
