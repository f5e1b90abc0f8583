#include "services/VideoAdsSetting.h"

#include "engine/core/Logger.h"
#include "shared/SharedAssetConfig.h"

void VideoAdsSetting::WatchVideo(Callback callback) {
    ++watchCount;
    switch (videoAdsType) {
        case VideoAdsType::Interstitial_Normal:
        case VideoAdsType::Reward_Video_Normal:
            if (callback) callback();
            return;
        case VideoAdsType::Interstitial_Get_Bonus:
        case VideoAdsType::Reward_Video_Get_Bonus:
            watchVideoSuccessCallBack = std::move(callback);
            engine::Logger::Warning("[VideoAdsSetting] ", Name(),
                                    ": no ad service is connected; the bonus waits.");
            return;
    }
}

void VideoAdsSetting::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig(*this, config).Read("videoAdsType", videoAdsType);
}
