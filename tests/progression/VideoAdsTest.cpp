// Ad placements over the local ad service: the normal kinds never ask it, a
// bonus video pays only when watched to its end, one watch at a time, and no
// fill, failed loads or no network give nothing.
#include <gtest/gtest.h>

#include "ProgressionTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "services/ButtonWatchAds.h"
#include "services/NoInternetConnect.h"
#include "services/VideoAdsAvailable.h"
#include "services/VideoAdsLocalMediation.h"
#include "services/VideoAdsService.h"
#include "services/VideoAdsSetting.h"

namespace {

using progressiontest::SessionFixture;

// Runs ad placements against a real local mediation component attached to the test scene, with its
// presenter replaced so that no card is drawn. Starting a video hands the presenter a finish
// callback, which the fixture keeps in a member; calling it with true or false plays the part of
// the player watching to the end or leaving early. The service is also registered globally, so
// setup and teardown must set and clear that registration in pairs. Loads complete over frames,
// which is why the tests run the loop before they expect a video.
class VideoAds : public SessionFixture {
protected:
    void SetUp() override {
        // The base fixture goes first because the scene and the loop used below come from it.
        SessionFixture::SetUp();
        service = &scene->Root().AddChild("ads").AddComponent<VideoAdsLocalMediation>();
        VideoAdsService::Set(service);
        // The card closes when the test says so.
        service->presenter = [this](bool, std::function<void(bool)> finished) {
            close = std::move(finished);
        };
        bonus.videoAdsType = VideoAdsType::Reward_Video_Get_Bonus;
        bonus.LoadContent(service);
        // These frames let the first rewarded video load, so a test can watch one without asking
        // for a load itself.
        loop->RunFrames(2);
    }
    void TearDown() override {
        // The placement and the global pointer let go of the service before the base fixture is
        // torn down, the reverse of the setup order.
        bonus.OnDestroy();
        VideoAdsService::Set(nullptr);
        SessionFixture::TearDown();
    }
    VideoAdsLocalMediation* service = nullptr;
    VideoAdsSetting bonus;
    // Empty until a video has been presented, and a std::function called while empty throws. Each
    // presentation overwrites it.
    std::function<void(bool)> close;
};

TEST_F(VideoAds, NormalKindsRunAtOnceWithoutTheService) {
    for (auto kind : {VideoAdsType::Interstitial_Normal, VideoAdsType::Reward_Video_Normal}) {
        // This placement is never given the service through LoadContent, and no frame runs before
        // the check, so the callback has to run inside WatchVideo itself.
        VideoAdsSetting placement;
        placement.videoAdsType = kind;
        bool ran = false;
        placement.WatchVideo([&] { ran = true; });
        EXPECT_TRUE(ran);
        EXPECT_FALSE(service->IsShowing());
    }
}

TEST_F(VideoAds, ABonusVideoPaysOnlyWhenWatchedToItsEnd) {
    int paid = 0;
    ASSERT_TRUE(bonus.HasRewardVideo());
    bonus.WatchVideo([&] { ++paid; });
    ASSERT_TRUE(service->IsShowing());
    close(false);  // closed early
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(bonus.HasPendingCallback()) << "a later reward must not pay the early close";
    loop->RunSeconds(0.3f);  // the next video loads

    // Adding 10 instead of 1 tells the two rewards apart: the expected total is 10, while a
    // leftover first callback would make it 11.
    bonus.WatchVideo([&] { paid += 10; });
    close(true);
    EXPECT_EQ(paid, 10);
    loop->RunSeconds(0.3f);
    EXPECT_TRUE(bonus.HasRewardVideo()) << "the next video is loaded after each one";
}

TEST_F(VideoAds, TwoWatchesInARowPayOnlyTheSecond) {
    int first = 0, second = 0;
    bonus.WatchVideo([&] { ++first; });
    // Copied because another presentation would overwrite the member, and the test needs the
    // callback of the first video.
    std::function<void(bool)> firstClose = close;
    // A second ask while the first plays (a next video already loaded)
    // replaces the pending reward.
    service->LoadRewardedVideo();
    loop->RunFrames(1);
    bonus.WatchVideo([&] { ++second; });
    // The first video's end pays whichever reward is pending at that moment, which is now the
    // second one.
    firstClose(true);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(VideoAds, NoFillFailedLoadsAndOfflineGiveNothing) {
    VideoAdsAvailable available;
    available.interstitialVideoAds = false;
    NoInternetConnect noInternet;
    EXPECT_TRUE(available.BoolValueCondtion());
    EXPECT_FALSE(noInternet.GetValue());
    for (auto fill : {VideoAdsFill::NoFill, VideoAdsFill::LoadFailure, VideoAdsFill::Offline}) {
        SCOPED_TRACE(static_cast<int>(fill));
        service->SetFill(fill);
        // A load is requested for each fill, and the frames after it let the outcome arrive before
        // the conditions are read.
        service->LoadRewardedVideo();
        loop->RunFrames(2);
        EXPECT_FALSE(available.BoolValueCondtion());
        // Only Offline counts as having no internet; NoFill and LoadFailure also leave no video,
        // but the connection is there.
        EXPECT_EQ(noInternet.GetValue(), fill == VideoAdsFill::Offline);
        int paid = 0;
        bonus.WatchVideo([&] { ++paid; });
        EXPECT_FALSE(service->IsShowing());
        EXPECT_EQ(paid, 0);
        // The refused watch must not keep its callback either, or a video loaded later could pay
        // for it.
        EXPECT_FALSE(bonus.HasPendingCallback());
    }
    // The loop ended on Offline, so this shows that a failed state is left again by an ordinary
    // load.
    service->SetFill(VideoAdsFill::Fill);
    service->LoadRewardedVideo();
    loop->RunFrames(2);
    EXPECT_TRUE(available.BoolValueCondtion());
}

TEST_F(VideoAds, TheWatchButtonRestsHalfASecondAfterATap) {
    engine::SceneObject& object = scene->Root().AddChild("watch");
    auto& button = object.AddComponent<engine::Button>();
    auto& guard = object.AddComponent<ButtonWatchAds>();
    guard.button = &button;
    guard.OnClicked();
    EXPECT_FALSE(button.interactable) << "a second tap cannot start a second video";
    loop->RunSeconds(0.3f);
    EXPECT_FALSE(guard.IsReady());
    // The waits add up to 0.7 seconds: the check at 0.3 falls inside the half-second rest and this
    // one after it.
    loop->RunSeconds(0.4f);
    EXPECT_TRUE(button.interactable);
    EXPECT_TRUE(guard.IsReady());
}

}  // namespace
