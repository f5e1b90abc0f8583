#pragma once
// The one way the game offers a rewarded video for a bonus (a second chance,
// a doubled reward): with a video available the bonus placement plays it and
// `reward` runs only when it was watched to its end; without one the player
// is told why ("no video right now", or "you are offline") and nothing is
// granted.
//
//   offer.Watch([&] { GrantTheBonus(); });
#include <functional>

#include "engine/core/Component.h"
#include "ui/NavigationRefs.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine
class IBoolCondition;
class VideoAdsSetting;

class RewardedVideoOffer : public engine::Component {
public:
    VideoAdsSetting* placement = nullptr;
    IBoolCondition* noInternet = nullptr;
    engine::Label* reasonText = nullptr;
    engine::SceneObject* notice = nullptr;  // the "no video" popup

    // Builds the "no video" notice popup as well.
    static RewardedVideoOffer& Build(engine::SceneObject& parent, const NavigationRefs& nav,
                                     VideoAdsSetting* placement, IBoolCondition* noInternet);

    // False when no video could be shown (the player was told).
    bool Watch(std::function<void()> reward);
    // The same for a bonus interstitial: with one ready (`available`, a
    // VideoAdsAvailable over interstitials) `closed` runs when it closes;
    // without one the player is told why and nothing runs.
    bool WatchInterstitial(VideoAdsSetting& interstitial, const IBoolCondition& available,
                           std::function<void()> closed);

private:
    void TellNoVideo();
    NavigationRefs nav;
};
