// The game header's clock and the classic difficulty list's entries.
#include <gtest/gtest.h>

#include "ProgressionTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "play/ChooseDifficultyIndexItem.h"
#include "play/PlaySharedAssets.h"
#include "play/SudokuHeaderInfoDisplay.h"
#include "progression/CountdownTimer.h"
#include "puzzle/ClassicModeDifficultDataContainerSO.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "services/ServicesSharedAssets.h"
#include "services/VideoAdsSetting.h"
#include "shared/BoolVariableSaveAndLoadData.h"
#include "shared/GameEventObjectDataTypeSO.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/StringVariableSO.h"
#include "ui/NavigationRefs.h"
#include "ui/PopupFrameBuilder.h"
#include "ui/UIPopupContainer.h"

namespace {

class ClassicRoad : public progressiontest::SessionFixture {
protected:
    // The play and service assets are registered before the base set-up runs, so the factory
    // already knows them when that set-up or a test looks one up by path.
    void SetUp() override {
        PlaySharedAssets::Register(SharedAssetFactory::Instance());
        ServicesSharedAssets::Register(SharedAssetFactory::Instance());
        SessionFixture::SetUp();
        scene->Root().AddComponent<engine::UiRoot>().SetWindowSize({540.0f, 960.0f});
    }
};

// One header is carried through the whole test, so each expected time builds on the one before:
// 100, then 103 after the first tap, 104 after the popup, 105 while hidden, and no more after
// Reset.
TEST_F(ClassicRoad, ClockStartsAtTheFirstTapContinuesTheStoredTimeAndStopsUnderPopups) {
    NavigationRefs nav;
    nav.popups = &scene->CreateObject("popup_container").AddComponent<UIPopupContainer>();
    nav.popupsRoot = &scene->CreateObject("popups");
    PopupFrameBuilder::Build(nav, "pause", "game_paused", 600.0f);
    // The header is never handed this object. It reaches the same shared instance by itself, which
    // is why the test can write the played time here and read the header's counting back from it.
    auto* level =
        SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
    level->Current().playedTime = 100.0f;  // a resumed game
    SearchDataFromResourcesFolder::Get<StringVariableSO>(ResourcesPathGame::GAME_MODE_INFO)->SetValue("Hard");

    engine::SceneObject& headerObject = scene->CreateObject("header");
    auto& header = headerObject.AddComponent<SudokuHeaderInfoDisplay>();
    header.countPlayedTime = &headerObject.AddComponent<CountdownTimer>();
    header.playedTimeText = &headerObject.AddChild("clock").AddComponent<engine::Label>();
    header.sudokuNameModeText = &headerObject.AddChild("mode").AddComponent<engine::Label>();
    BoolVariableSaveAndLoadData showClock;
    showClock.keyPrefix = "test_show_clock";
    showClock.Save(true);
    header.enabledTimeDisplay = &showClock;
    loop->RunFrames(1);

    header.LoadContent();
    // 100 seconds are one minute and 40 seconds. The stored time shows as soon as the content is
    // loaded, although the clock is not running yet.
    EXPECT_EQ(header.playedTimeText->text, "01:40");
    EXPECT_EQ(header.sudokuNameModeText->text, "Hard");
    loop->RunSeconds(2.0f, 0.25f);
    EXPECT_FLOAT_EQ(level->Current().playedTime, 100.0f) << "no clock before the first tap";

    header.OnCellClicked();
    // Steps of 0.25 seconds are exact in binary floating point, so twelve of them add exactly 3
    // seconds to the stored 100.
    loop->RunSeconds(3.0f, 0.25f);
    header.OnCellClicked();  // later taps change nothing
    EXPECT_FLOAT_EQ(level->Current().playedTime, 103.0f);
    EXPECT_EQ(header.playedTimeText->text, "01:43");

    nav.popups->OnShowPopup("pause");
    // Five seconds pass under the popup and none may be counted. Closing it resumes from 103, so
    // the next second gives 104.
    loop->RunSeconds(5.0f, 0.25f);
    EXPECT_FLOAT_EQ(level->Current().playedTime, 103.0f);
    nav.popups->HideLastPopup();
    loop->RunSeconds(1.0f, 0.25f);
    EXPECT_FLOAT_EQ(level->Current().playedTime, 104.0f);

    // Hidden, the clock still counts: best times and played time need it.
    showClock.Save(false);
    // The header is told to look at the setting again after it was saved. This changes the text
    // alone: the played time goes on from 104 to 105.
    header.OnRefeshTimeDisplay();
    loop->RunSeconds(1.0f, 0.25f);
    EXPECT_EQ(header.playedTimeText->text, "--:--");
    EXPECT_FLOAT_EQ(level->Current().playedTime, 105.0f);

    // Closing a popup is what resumed the clock earlier, so the header must tell a game that has
    // ended from one that is merely paused. Otherwise the two seconds below would bring the time
    // to 107.
    header.Reset();
    nav.popups->OnShowPopup("pause");
    nav.popups->HideLastPopup();  // a popup closing after the end restarts nothing
    loop->RunSeconds(2.0f, 0.25f);
    EXPECT_FLOAT_EQ(level->Current().playedTime, 105.0f);
}

// The entry is tapped three times but asks for two games: a tap counts once per Setup. The stored
// first play time decides whether an ad comes with it.
TEST_F(ClassicRoad, DifficultyEntryShowsNameAndRewardAndStartsOneGame) {
    auto* difficulties = SearchDataFromResourcesFolder::Get<ClassicModeDifficultDataContainerSO>(
        "SharedAsset/variables/Game_Modes/var_classic_mode_difficult_data_container");
    ASSERT_NE(difficulties, nullptr);
    engine::SceneObject& row = scene->CreateObject("row");
    row.Layout().sizeDelta = {804.0f, 140.0f};
    auto& item = static_cast<ChooseDifficultyIndexItem&>(ChooseDifficultyIndexItem::BuildRow(row));
    VideoAdsSetting ads;
    item.watchVideoAds = &ads;
    // Stands in for the listener that would start the game. The channel calls it through its
    // address, so it has to stay alive while taps are sent.
    struct Requests {
        int count = 0;
        void OnPlay(const std::any&) { ++count; }
    } requests;
    auto* channel = SearchDataFromResourcesFolder::Get<GameEventObjectDataTypeSO>(
        "SharedAsset/events/Game_Modes/evt_play_normal_game");
    channel->Subscribe({&requests, &Requests::OnPlay});

    // std::any gives its content back only as the exact type put in, so Setup relies on receiving
    // just what Search returns.
    item.Setup(std::any(difficulties->Search(2)), false);
    EXPECT_EQ(item.gameModeText->text, "Medium");
    EXPECT_EQ(item.resourceItem.amount->text, "+30");
    item.buttonClicked->onClick.Invoke();
    // Nothing has called Setup since the first tap, so this one is ignored and the count stays at
    // 1.
    item.buttonClicked->onClick.Invoke();  // a second tap before the list refreshes
    EXPECT_EQ(requests.count, 1);
    EXPECT_EQ(item.keySaveFirstPlayTime, "FIRST_PLAY_TIME_2");
    // The first tap leaves a time above zero under a key ending in the difficulty's number, 2.
    // That entry marks the difficulty as played, so the next game is no longer its first.
    EXPECT_TRUE(store.GetInt("FIRST_PLAY_TIME_2", 0) > 0);
    EXPECT_EQ(ads.WatchCount(), 0) << "the first game of a difficulty has no ad";

    // Setting the row up again makes the button work once more. The first play time is stored by
    // now, so this tap both asks for a game and counts an ad.
    item.Setup(std::any(difficulties->Search(2)), false);
    item.buttonClicked->onClick.Invoke();
    EXPECT_EQ(requests.count, 2);
    EXPECT_EQ(ads.WatchCount(), 1);

    // A normal placement runs its callback at once; a bonus one waits for the ad.
    bool ran = false;
    ads.WatchVideo([&] { ran = true; });
    EXPECT_TRUE(ran);
    VideoAdsSetting bonus;
    bonus.videoAdsType = VideoAdsType::Reward_Video_Get_Bonus;
    ran = false;
    // The flag was reset because the first call left it true. Here the callback is kept as pending
    // instead of being run.
    bonus.WatchVideo([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(bonus.HasPendingCallback());
}

}  // namespace
