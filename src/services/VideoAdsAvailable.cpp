/*
 * Answers from the ad service on each call, with the configured flag choosing between interstitial
 * and rewarded video. With no service registered the answer is false.
 */
#include "services/VideoAdsAvailable.h"

#include "services/VideoAdsMediation.h"
#include "services/VideoAdsService.h"
#include "shared/SharedAssetConfig.h"

bool VideoAdsAvailable::BoolValueCondtion() const {
    const VideoAdsMediation* ads = VideoAdsService::Get();
    if (!ads) return false;
    return interstitialVideoAds ? ads->IsInterstitialReady() : ads->IsRewardedVideoAvailable();
}

void VideoAdsAvailable::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig(*this, config).Read("interstitialVideoAds", interstitialVideoAds);
}
