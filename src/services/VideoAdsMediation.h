#pragma once
// What the game asks of an ad-mediation service. The game runs on the local
// service (VideoAdsLocalMediation: our own "house" cards); a phone build
// puts a real mediation SDK behind this same interface (see the README).
//
// Every call comes from the main thread and every notification must be
// raised on it, after the call that caused it has returned.
#include <string>

#include "engine/core/Event.h"

enum class BannerSize { BANNER = 0, LARGE = 1, RECTANGLE = 2, SMART = 3 };
enum class BannerPosition { Top = 0, Bottom = 1 };

class VideoAdsMediation {
public:
    virtual ~VideoAdsMediation() = default;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShown() const = 0;
    // Whether the device can reach the network; a failure to ask counts as no.
    virtual bool HasNetwork() const = 0;

    // An interstitial was closed (watched or not).
    engine::Event<> interstitialClosed;
    // A rewarded video was watched to its end; the text names the placement
    // (ignored by the game).
    engine::Event<const std::string&> rewardedVideoRewarded;
    // A rewarded video was closed, with or without its reward.
    engine::Event<> rewardedVideoClosed;
};
