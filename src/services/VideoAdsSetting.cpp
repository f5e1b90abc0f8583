/*
 * Turns a watch request into one stored callback and runs it when the ad service reports the
 * outcome. LoadContent comes first: it takes the installed service, subscribes by placement kind
 * and requests an ad. WatchVideo then answers normal kinds at once, while bonus kinds keep their
 * callback in a single slot. The service's notifications come back later, and they run or drop
 * that callback and request the next ad.
 */
#include "services/VideoAdsSetting.h"

#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "play/Timer.h"
#include "services/VideoAdsMediation.h"
#include "services/VideoAdsService.h"
#include "shared/SharedAssetConfig.h"

// Normal kinds are sorted here too, because LoadContent loads an ad for them even though
// WatchVideo never shows it.
bool VideoAdsSetting::IsRewardedKind() const {
    return videoAdsType == VideoAdsType::Reward_Video_Normal || videoAdsType == VideoAdsType::Reward_Video_Get_Bonus;
}

void VideoAdsSetting::LoadContent(engine::Component* host) {
    runner = host;
    // Must run while service still points to the old one, or a second LoadContent would leave each
    // handler subscribed twice.
    StopListening();
    service = VideoAdsService::Get();
    if (!service) return;
    if (IsRewardedKind()) {
        service->rewardedVideoRewarded.Subscribe({this, &VideoAdsSetting::OnRewardedVideoRewarded});
        service->rewardedVideoClosed.Subscribe({this, &VideoAdsSetting::OnRewardedVideoClosed});
        service->LoadRewardedVideo();
    } else {
        service->interstitialClosed.Subscribe({this, &VideoAdsSetting::OnInterstitialClosed});
        service->LoadInterstitial();
    }
}

// Removes all three handlers whatever the kind, so a kind changed since LoadContent leaves none
// behind.
void VideoAdsSetting::StopListening() {
    if (!service) return;
    service->rewardedVideoRewarded.Unsubscribe({this, &VideoAdsSetting::OnRewardedVideoRewarded});
    service->rewardedVideoClosed.Unsubscribe({this, &VideoAdsSetting::OnRewardedVideoClosed});
    service->interstitialClosed.Unsubscribe({this, &VideoAdsSetting::OnInterstitialClosed});
}

void VideoAdsSetting::OnDestroy() {
    // The pointers are compared before the service is touched: one that is no longer installed may
    // already be gone.
    if (service && VideoAdsService::Get() == service) StopListening();
    service = nullptr;
}

// Falls back to the installed service, so it can answer before LoadContent; with no service the
// answer is false.
bool VideoAdsSetting::HasRewardVideo() const {
    VideoAdsMediation* ads = service ? service : VideoAdsService::Get();
    return ads && ads->IsRewardedVideoAvailable();
}

void VideoAdsSetting::WatchVideo(Callback callback) {
    // Counts requests, including those that show no ad.
    ++watchCount;
    switch (videoAdsType) {
        case VideoAdsType::Interstitial_Normal:
        case VideoAdsType::Reward_Video_Normal:
            if (callback) callback();
            return;
        case VideoAdsType::Interstitial_Get_Bonus:
            if (!service) {
                engine::Logger::Warning("[VideoAdsSetting] ", Name(), ": no ad service; the bonus waits.");
                watchVideoSuccessCallBack = std::move(callback);
                return;
            }
            // Stored before the show, so the close notification finds it. An inactive runner gets
            // no routine and the ad is shown directly.
            watchVideoSuccessCallBack = std::move(callback);
            if (runner && runner->Object().ActiveInHierarchy())
                runner->StartRoutine(ShowInterstitialAtEndOfFrame());
            else
                service->ShowInterstitial();
            return;
        case VideoAdsType::Reward_Video_Get_Bonus:
            if (!service && !VideoAdsService::Get()) {
                // Nothing connected yet: the callback waits and is never run
                // without a watch.
                engine::Logger::Warning("[VideoAdsSetting] ", Name(), ": no ad service; the bonus waits.");
                watchVideoSuccessCallBack = std::move(callback);
                return;
            }
            if (!service) service = VideoAdsService::Get();
            // This refusal discards the new callback but leaves one from an earlier watch in the
            // slot.
            if (!HasRewardVideo()) {
                engine::Logger::Warning("[VideoAdsSetting] ", Name(), ": no rewarded video; nothing is granted.");
                return;
            }
            watchVideoSuccessCallBack = std::move(callback);
            service->ShowRewardedVideo();
            return;
    }
}

engine::Routine VideoAdsSetting::ShowInterstitialAtEndOfFrame() {
    if (!service->IsInterstitialReady()) service->LoadInterstitial();
    co_await engine::EndOfFrame{};
    // Checked again after the wait, since OnDestroy may have cleared the service in the meantime.
    if (service) service->ShowInterstitial();
}

void VideoAdsSetting::OnInterstitialClosed() {
    Reload();
    RunPending();
}

// Relies on the reward being reported before the close. The flag tells OnRewardedVideoClosed that
// this show has been paid and the next load requested.
void VideoAdsSetting::OnRewardedVideoRewarded(const std::string& /*placement*/) {
    engine::Logger::Info("Reward Video Finish Claim Reward");
    rewardedThisShow = true;
    Reload();
    RunPending();
}

void VideoAdsSetting::OnRewardedVideoClosed() {
    const bool rewarded = rewardedThisShow;
    rewardedThisShow = false;
    // Returning here also spares a new callback that the reward callback may have stored by
    // starting another watch.
    if (rewarded) return;
    watchVideoSuccessCallBack = nullptr;
    Reload();
}

// Empties the slot before the call, so a callback that calls WatchVideo again can store its
// successor without losing it. The explicit nullptr is needed because a moved-from std::function
// has an unspecified state.
void VideoAdsSetting::RunPending() {
    Callback pending = std::move(watchVideoSuccessCallBack);
    watchVideoSuccessCallBack = nullptr;
    if (pending) pending();
}

void VideoAdsSetting::Reload() {
    VideoAdsMediation* ads = service;
    const bool rewarded = IsRewardedKind();
    // Captures the service and kind rather than this, so a delayed load does not depend on the
    // placement still existing. It does nothing if another service, or none, is installed by then.
    auto load = [ads, rewarded] {
        if (VideoAdsService::Get() != ads || !ads) return;
        if (rewarded)
            ads->LoadRewardedVideo();
        else
            ads->LoadInterstitial();
    };
    if (runner && runner->Object().ActiveInHierarchy())
        Timer::Schedule(runner, DELAY_RELOAD, load);
    else
        load();
}

// Belongs before LoadContent, which chooses its subscriptions by the kind.
void VideoAdsSetting::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig(*this, config).Read("videoAdsType", videoAdsType);
}
