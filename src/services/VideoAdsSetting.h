#pragma once
// One ad placement. A caller watches it with a callback that runs when the
// watch is over. The normal kinds show no ad in this game: their callback
// runs at once and the ad service is never asked. The bonus kinds wait for
// the ad service; until one is connected they keep the callback pending and
// log that no ad can be shown, so no reward is ever granted without a watch.
// Asset file: {"type": "VideoAdsSetting", "videoAdsType": 0}
#include <functional>

#include "services/VideoAdsType.h"
#include "shared/ExtendedSharedAsset.h"

class VideoAdsSetting : public ExtendedSharedAsset {
public:
    static constexpr const char* TYPE_NAME = "VideoAdsSetting";
    using Callback = std::function<void()>;

    VideoAdsType videoAdsType = VideoAdsType::Interstitial_Normal;

    void WatchVideo(Callback callback);
    bool HasPendingCallback() const { return static_cast<bool>(watchVideoSuccessCallBack); }
    // Watches asked for since the start (diagnostics and tests).
    int WatchCount() const { return watchCount; }

    void Configure(const nlohmann::ordered_json& config) override;

private:
    // At most one per placement: a second watch replaces it.
    Callback watchVideoSuccessCallBack;
    int watchCount = 0;
};
