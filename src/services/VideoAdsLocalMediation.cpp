/*
 * Imitates an ad service with a few flags and a presenter callback. A load call only sets an asked
 * flag; the next Update settles it as ready or failed, depending on fill. Showing an ad uses up
 * its ready flag, goes through Present and ends in Finish, which raises the close event, preceded
 * by the reward for a rewarded ad watched to the end. While one ad is showing, a second cannot
 * start.
 */
#include "services/VideoAdsLocalMediation.h"

#include "engine/core/Logger.h"
#include "services/VideoAdsService.h"

bool VideoAdsLocalMediation::ParseFill(const std::string& text, VideoAdsFill& out) {
    if (text == "fill")
        out = VideoAdsFill::Fill;
    else if (text == "nofill")
        out = VideoAdsFill::NoFill;
    else if (text == "fail")
        out = VideoAdsFill::LoadFailure;
    else if (text == "offline")
        out = VideoAdsFill::Offline;
    else
        return false;
    return true;
}

void VideoAdsLocalMediation::SetFill(VideoAdsFill value) {
    fill = value;
    // What was loaded before stays loaded only while the service still answers.
    if (!Answers()) interstitialReady = rewardedReady = false;
    engine::Logger::Info("[Ads] The local ad service now ", fill == VideoAdsFill::Fill     ? "fills"
                                                            : fill == VideoAdsFill::NoFill ? "has no fill"
                                                            : fill == VideoAdsFill::LoadFailure
                                                                ? "fails to load"
                                                                : "is offline");
}

void VideoAdsLocalMediation::LoadInterstitial() {
    interstitialAsked = true;
}

void VideoAdsLocalMediation::LoadRewardedVideo() {
    rewardedAsked = true;
}

void VideoAdsLocalMediation::Update(float /*deltaTime*/) {
    if (!interstitialAsked && !rewardedAsked) return;
    if (!Answers()) {
        // Both kinds asked for in one frame count as two failures. NoFill and Offline are counted
        // as well, though only LoadFailure logs a warning.
        loadFailures += (interstitialAsked ? 1 : 0) + (rewardedAsked ? 1 : 0);
        if (fill == VideoAdsFill::LoadFailure) engine::Logger::Warning("[Ads] A house card failed to load");
    }
    if (interstitialAsked) interstitialReady = Answers();
    if (rewardedAsked) rewardedReady = Answers();
    interstitialAsked = rewardedAsked = false;
}

void VideoAdsLocalMediation::ShowInterstitial() {
    if (!interstitialReady || showing) {
        // Nothing to show: the close still comes, so a caller never waits forever.
        interstitialClosed.Raise();
        return;
    }
    interstitialReady = false;
    Present(false);
}

void VideoAdsLocalMediation::Present(bool rewarded) {
    showing = true;
    if (!presenter) {
        // With no presenter the ad counts as watched to its end, so a rewarded one pays out at
        // once.
        Finish(rewarded, true);
        return;
    }
    // The number ties a callback to its show: if show 1 reports again while show 2 is running, 1
    // is not 2 and the report is dropped.
    const int show = ++shows;
    presenter(rewarded, [this, show, rewarded](bool watched) {
        if (show == shows && showing) Finish(rewarded, watched);
    });
}

void VideoAdsLocalMediation::ShowRewardedVideo() {
    if (!rewardedReady || showing) return;
    rewardedReady = false;
    Present(true);
}

void VideoAdsLocalMediation::Finish(bool rewarded, bool watchedToEnd) {
    // Cleared before the events are raised, so this flag does not block a listener that starts
    // another ad.
    showing = false;
    if (!rewarded) {
        interstitialClosed.Raise();
        return;
    }
    if (watchedToEnd) rewardedVideoRewarded.Raise(std::string("house_rewarded"));
    rewardedVideoClosed.Raise();
}

void VideoAdsLocalMediation::LoadBanner(BannerSize /*size*/, BannerPosition /*position*/) {
    bannerLoaded = Answers();
}

void VideoAdsLocalMediation::DisplayBanner() {
    bannerShown = bannerLoaded;
}

void VideoAdsLocalMediation::HideBanner() {
    bannerShown = false;
}

void VideoAdsLocalMediation::OnDestroy() {
    // The service is cleared only if it is still this object, so one registered later stays in
    // place.
    if (VideoAdsService::Get() == this) VideoAdsService::Set(nullptr);
}
