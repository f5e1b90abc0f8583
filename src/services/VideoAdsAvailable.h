#pragma once
// Whether an ad can be watched now: an interstitial is ready, or (with
// interstitialVideoAds off) a rewarded video is available. Asset file:
// {"type": "VideoAdsAvailable", "interstitialVideoAds": false}
#include "shared/ExtendedSharedAsset.h"
#include "shared/IBoolCondition.h"

class VideoAdsAvailable : public ExtendedSharedAsset, public IBoolCondition {
public:
    static constexpr const char* TYPE_NAME = "VideoAdsAvailable";

    bool interstitialVideoAds = true;

    bool BoolValueCondtion() const override;
    void Configure(const nlohmann::ordered_json& config) override;
};
