#pragma once
// One ad placement. A caller watches it with a callback that runs when the
// watch is over. The normal kinds show no ad in this game: their callback
// runs at once and the ad service is never asked. The bonus kinds go through
// the ad service (VideoAdsService): an interstitial's callback runs when it
// closes; a rewarded video's only when it was watched to its end, and not at
// all when no video is available (HasRewardVideo tells the caller first).
// Asset file: {"type": "VideoAdsSetting", "videoAdsType": 3}
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "services/VideoAdsType.h"
#include "shared/ExtendedSharedAsset.h"

class VideoAdsMediation;

class VideoAdsSetting : public ExtendedSharedAsset {
public:
    static constexpr const char* TYPE_NAME = "VideoAdsSetting";
    static constexpr float DELAY_RELOAD = 0.1f;
    using Callback = std::function<void()>;

    VideoAdsType videoAdsType = VideoAdsType::Interstitial_Normal;

    // Subscribes to the service's notifications once and loads the first ad;
    // the runner hosts the waits.
    void LoadContent(engine::Component* runner);
    void WatchVideo(Callback callback);
    bool HasRewardVideo() const;
    bool HasPendingCallback() const { return static_cast<bool>(watchVideoSuccessCallBack); }
    // Watches asked for since the start (diagnostics and tests).
    int WatchCount() const { return watchCount; }

    void Configure(const nlohmann::ordered_json& config) override;
    void OnDestroy() override;

private:
    bool IsRewardedKind() const;
    void OnInterstitialClosed();
    void OnRewardedVideoRewarded(const std::string& placement);
    // A video closed before its end pays nothing, now or later: its pending
    // reward goes, and the next video is loaded.
    void OnRewardedVideoClosed();
    void RunPending();
    void Reload();
    engine::Routine ShowInterstitialAtEndOfFrame();
    void StopListening();

    // At most one per placement: a second watch replaces it.
    Callback watchVideoSuccessCallBack;
    engine::Component* runner = nullptr;
    VideoAdsMediation* service = nullptr;
    int watchCount = 0;
    bool rewardedThisShow = false;
};
