// The statistics popup's tabs and figures and the result popup, as a player
// sees them (screenshots are written to the test's output folder).
#include <gtest/gtest.h>

#include <filesystem>

#include "StatisticsTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/StringVariableSO.h"
#include "statistics/GameResultPopup.h"
#include "statistics/StatisticsContainer.h"
#include "statistics/StatisticsPopup.h"
#include "statistics/StatisticsSceneBuilder.h"
#include "statistics/StatisticsTagItem.h"
#include "shared/IGameEvent.h"
#include "shared/ISaveAndLoadData.h"
#include "ui/ConstValue.h"

namespace {

using statisticstest::StatisticsFixture;

// Opens the statistics and result popups in a scene and reads their labels, tabs and titles as a
// player would see them. Build has to come first: it makes the popups and the container they read,
// and sets up the navigation that shows popups by name. A test then fills records directly, opens
// a popup, lets the loop run for a moment and compares the texts. Tapping calls the tab's click
// handler without a real pointer.
class Popups : public StatisticsFixture {
protected:
    StatisticsObjects Build() {
        // The navigation is stored in the fixture's nav before its address is passed on, so the
        // builder gets a pointer that stays valid after this call.
        auto made = StatisticsSceneBuilder::Build(scene->Root(), &(nav = Navigation()));
        loop->RunSeconds(0.1f);
        return made;
    }
    // The texts keep the order of statisticsDisplayText, which the expected lists in the tests
    // depend on.
    std::vector<std::string> Figures(const StatisticsPopup& popup) {
        std::vector<std::string> texts;
        for (auto* label : popup.statisticsDisplayText) texts.push_back(label->text);
        return texts;
    }
    void Tap(StatisticsTagItem& tab) { tab.OnPointerClick({}); }
    // Index counts from 0. Neither lookup is checked, so the tab must exist under this path.
    StatisticsTagItem& MainTab(StatisticsPopup& popup, int index) {
        return *popup.Object()
                    .Find("card/mode_tabs/tab_" + std::to_string(index))
                    ->GetComponent<StatisticsTagItem>();
    }
    // Screenshots for a look, when SUDOKU_SCREENSHOT_DIR names a folder.
    void Shoot(const char* name) {
        const char* folder = std::getenv("SUDOKU_SCREENSHOT_DIR");
        if (!folder) return;
        auto backend = engine::CreateHeadlessBackend(engine::BackendConfig{});
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_NE(backend, nullptr);
        backend->Present(*scene);
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(backend->Screenshot((std::filesystem::path(folder) / name).string()));
    }
};

TEST_F(Popups, TabsChooseTheRecordAndTheFiguresShowIt) {
    auto made = Build();
    // SelectCurrent creates the record if needed. All writes through this reference come before
    // the next SelectCurrent, which may add to the list.
    StatisticsData& classic = made.container->SelectCurrent("Normal_Normal_1");
    classic.gamesStarted = 8;
    classic.gamesWon = 1;
    // Written by hand because setting the counts directly does not work out the rate; the popup is
    // expected to show the stored 12.
    classic.winRate = 12;
    classic.bestTime = 312.4f;
    classic.avgTime = 3725.0f;
    made.container->SelectCurrent("Explore_Frozen_3").gamesStarted = 2;

    nav.popups->OnShowPopup(ConstValue::POPUP_STATISTICS);
    loop->RunSeconds(0.5f);
    auto& popup = *made.statistics;
    EXPECT_TRUE(popup.subGameModeTagContainer->ActiveSelf());
    // The popup opens on the first difficulty, which has no games, and not on the record selected
    // last. Missing times show as dashes, not as 00:00.
    EXPECT_EQ(Figures(popup), (std::vector<std::string>{"0", "0", "0%", "0", "--:--", "--:--", "0", "0"}));
    EXPECT_EQ(popup.subGameModeTags[0]->statisticsInfoText->text, "Beginner");

    Tap(*popup.subGameModeTags[1]);
    // 312.4 s is 5 min 12 s and 3725 s is 62 min 5 s: fractions are cut off and minutes run past
    // 59 without an hour part.
    EXPECT_EQ(Figures(popup), (std::vector<std::string>{"8", "1", "12%", "0", "05:12", "62:05", "0", "0"}));
    Shoot("statistics_classic.png");

    Tap(MainTab(popup, 1));  // daily: one record, no second row
    EXPECT_FALSE(popup.subGameModeTagContainer->ActiveSelf());
    EXPECT_EQ(popup.statisticsData.statisticsName, "Daily_Normal_3");

    Tap(MainTab(popup, 4));  // explore: killer and frozen
    EXPECT_TRUE(popup.subGameModeTagContainer->ActiveSelf());
    // The tab objects that stood for difficulties now stand for rule variants, so those left over
    // have to be hidden.
    EXPECT_TRUE(popup.subGameModeTags[1]->Object().ActiveSelf());
    EXPECT_FALSE(popup.subGameModeTags[2]->Object().ActiveSelf());
    // The second tab was chosen under classic, but the new main tab starts with its first variant.
    EXPECT_EQ(popup.statisticsData.statisticsName, "Explore_Killer_3");
    Tap(*popup.subGameModeTags[1]);
    EXPECT_EQ(popup.statisticsData.gamesStarted, 2);
    Shoot("statistics_explore.png");

    // Closed and opened again: the last main tab, figures read anew.
    nav.popups->HideLastPopup();
    made.container->Search("Explore_Killer_3")->gamesStarted = 5;
    nav.popups->OnShowPopup(ConstValue::POPUP_STATISTICS);
    // Frozen was chosen when the popup closed. The main tab is remembered, while the second row
    // starts again at its first entry.
    EXPECT_EQ(popup.statisticsData.statisticsName, "Explore_Killer_3");
    EXPECT_EQ(popup.statisticsData.gamesStarted, 5);
}

// Five mode names share the card: in every language each keeps at least the
// caption size inside its tab, measured with the game's own font.
TEST_F(Popups, ModeTabNamesKeepTheCaptionSizeInEveryLanguage) {
    auto backend = engine::CreateHeadlessBackend(engine::BackendConfig{});
    ASSERT_NE(backend, nullptr);
    auto made = Build();
    nav.popups->OnShowPopup(ConstValue::POPUP_STATISTICS);
    loop->RunSeconds(0.5f);
    auto& language = *SearchDataFromResourcesFolder::Get<ISaveAndLoadData<int>>(
        ResourcesPathGame::CURRENT_LANGUAGE_SAVE_AND_LOAD_DATA);
    auto& languageChannel =
        *SearchDataFromResourcesFolder::Get<IGameEvent<int>>(ResourcesPathGame::EVT_LANGUAGE_INDEX_CHANGE);
    // Matches the language setting's range of 0..6; a language added there needs a higher number
    // here to be measured.
    constexpr int LANGUAGE_COUNT = 7;
    constexpr int MODE_COUNT = 5;
    constexpr float CAPTION = 32.0f;
    for (int index = 0; index < LANGUAGE_COUNT; ++index) {
        // Saved before the change is announced, so a listener that reads the setting finds the new
        // index.
        language.Save(index);
        languageChannel.Raise(index);
        loop->RunSeconds(0.1f);
        for (int mode = 0; mode < MODE_COUNT; ++mode) {
            engine::SceneObject& tab = MainTab(*made.statistics, mode).Object();
            engine::SceneObject& caption = *tab.Find("label");
            const auto& label = *caption.GetComponent<engine::Label>();
            // An empty caption would fit at any size, so it has to be ruled out before measuring.
            ASSERT_FALSE(label.text.empty()) << "mode " << mode << " in language " << index;
            // 24 units of the tab's width are kept free, so a name that just touches the edges
            // does not count as fitting.
            const engine::Vec2 box{tab.Layout().sizeDelta.x - 24.0f, tab.Layout().sizeDelta.y};
            EXPECT_GE(label.FittedFontSize(box), CAPTION) << label.text << " in language " << index;
        }
    }
}

TEST_F(Popups, ResultShowsTheInfoLineTheTimeAndTheBestTime) {
    auto made = Build();
    SearchDataFromResourcesFolder::Get<StringVariableSO>(ResourcesPathGame::GAME_MODE_INFO)
        ->SetValue("Medium");
    auto* level =
        SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
    level->Current().playedTime = 312.4f;
    made.container->SelectCurrent("Normal_Normal_2");
    int replays = 0;
    made.result->onReplayClicked.Bind([&] { ++replays; });

    // One popup serves both outcomes, and the bool in the parameter chooses which title is shown.
    nav.popups->ShowPopupWithParameter(ConstValue::POPUP_WIN, std::any(false));
    loop->RunSeconds(0.5f);
    EXPECT_EQ(made.result->modeText->text, "Medium");
    EXPECT_EQ(made.result->timeText->text, "05:12");
    // The selected record has no best time yet, and the 312.4 s of a lost game must not appear as
    // one.
    EXPECT_EQ(made.result->bestTimeText->text, "--:--");
    EXPECT_TRUE(made.result->lostTitle->ActiveSelf());
    EXPECT_FALSE(made.result->wonTitle->ActiveSelf());
    Shoot("result_lost.png");

    // Goes to the record selected above, which the popup reads when it is shown again.
    made.container->UpdateStatistics(StatisticsName::BestTime, 312.4f, false);
    nav.popups->ShowPopupWithParameter(ConstValue::POPUP_WIN, std::any(true));
    loop->RunSeconds(0.5f);
    EXPECT_EQ(made.result->bestTimeText->text, "05:12");
    EXPECT_TRUE(made.result->wonTitle->ActiveSelf());
    Shoot("result_won.png");

    auto* replay = made.result->Object().Find("card/replay_button")->GetComponent<engine::Button>();
    // Calls the button's handlers directly. The popup was shown twice, yet this one click must
    // leave none open.
    replay->onClick.Invoke();
    EXPECT_EQ(replays, 1);
    EXPECT_FALSE(nav.popups->IsPopupOpen());
}

}  // namespace
