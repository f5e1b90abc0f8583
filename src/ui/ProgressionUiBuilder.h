#pragma once
// The screens of the player level, the rewards, the profile and the ads: the
// local ad service with its house card, the reward, level-up, rank-up,
// "no video" and profile popups, the identity header on the main menu, and
// the flows that pay a win and a level-up. The composition root calls Build
// once, after the resources (ProgressionSceneBuilder) and the menu exist.
#include "ui/NavigationRefs.h"

struct ProgressionObjects;
class BenefitsPopup;
class LevelUpFlow;
class LevelUpPopup;
class PlayerIdentityHeader;
class ProfilePopup;
class RankUpPopup;
class RewardPopup;
class RewardedVideoOffer;
class VideoAdsHouseCard;
class VideoAdsLocalMediation;
class VideoAdsSetting;
class WinRewardFlow;
namespace engine {
class SceneObject;
}

struct ProgressionUi {
    VideoAdsLocalMediation* ads = nullptr;
    VideoAdsHouseCard* houseCard = nullptr;
    RewardedVideoOffer* offer = nullptr;
    VideoAdsSetting* bonusInterstitial = nullptr;  // the doubled level-up resources
    RewardPopup* reward = nullptr;
    LevelUpPopup* levelUp = nullptr;
    RankUpPopup* rankUp = nullptr;
    ProfilePopup* profile = nullptr;
    PlayerIdentityHeader* header = nullptr;
    BenefitsPopup* benefits = nullptr;
    WinRewardFlow* winFlow = nullptr;
    LevelUpFlow* levelUpFlow = nullptr;
};

class ProgressionUiBuilder {
public:
    // menu: the main menu's object for the identity header (may be null).
    static ProgressionUi Build(engine::SceneObject& root, const NavigationRefs& nav,
                               const ProgressionObjects& objects, engine::SceneObject* menu);

private:
    static void BuildAds(engine::SceneObject& root, const NavigationRefs& nav, ProgressionUi& made);
    static void BuildLevelPopups(engine::SceneObject& root, const NavigationRefs& nav,
                                 const ProgressionObjects& objects, ProgressionUi& made);
    static void BuildProfile(const NavigationRefs& nav, const ProgressionObjects& objects,
                             engine::SceneObject* menu, ProgressionUi& made);
};
