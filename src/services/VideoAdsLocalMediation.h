#pragma once
// The local ad service: it "loads" our own house cards and shows them through
// a presenter (the full-screen card with its countdown, VideoAdsHouseCard).
// A rewarded card rewards only when watched to the end; closed early it only
// closes. For tests and for a player without network it can be told to have
// no fill, to fail every load, or to be offline.
//
// Loads finish on the next frame (as a network answer would), never inside
// the call that asked.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "services/VideoAdsMediation.h"

enum class VideoAdsFill { Fill = 0, NoFill = 1, LoadFailure = 2, Offline = 3 };

class VideoAdsLocalMediation : public engine::Component, public VideoAdsMediation {
public:
    // Shows a card; `finished(true)` when it ran to its end, false when closed early.
    using Presenter = std::function<void(bool rewarded, std::function<void(bool watchedToEnd)> finished)>;

    Presenter presenter;

    void SetFill(VideoAdsFill value);
    VideoAdsFill Fill() const { return fill; }
    // "fill", "nofill", "fail", "offline"; false for anything else.
    static bool ParseFill(const std::string& text, VideoAdsFill& out);

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial() override;
    void LoadRewardedVideo() override;
    bool IsRewardedVideoAvailable() const override { return rewardedReady; }
    void ShowRewardedVideo() override;
    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    bool IsBannerShown() const override { return bannerShown; }
    bool HasNetwork() const override { return fill != VideoAdsFill::Offline; }

    bool IsShowing() const { return showing; }
    int LoadFailures() const { return loadFailures; }

    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    bool Answers() const { return fill == VideoAdsFill::Fill; }
    void Present(bool rewarded);
    void Finish(bool rewarded, bool watchedToEnd);

    VideoAdsFill fill = VideoAdsFill::Fill;
    bool interstitialReady = false;
    bool rewardedReady = false;
    bool interstitialAsked = false;
    bool rewardedAsked = false;
    bool bannerLoaded = false;
    bool bannerShown = false;
    bool showing = false;
    int loadFailures = 0;
    // Each show reports its end once; a stale report is ignored.
    int shows = 0;
};
