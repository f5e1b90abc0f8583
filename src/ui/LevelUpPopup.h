#pragma once
// Opens when the level bars have played an award that gained levels: the
// new level on the tier's medal, what the new levels unlocked, and the
// resources they pay. The resources are granted when the award is made
// (CollectRewards, in the wiring), so closing the game before this popup
// loses nothing; the popup only flies them into the counters.
//
// Its bonus button doubles them once for an interstitial the player chooses
// to watch: paid (stored at once) when the interstitial closes, never twice
// for one award; with no interstitial to show the player is told so and
// nothing is paid.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "progression/ResourceData.h"
#include "ui/NavigationRefs.h"
#include "util/ISearch.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class BenefitUserLevelUpDataContainerSO;
class IBoolCondition;
class RewardedVideoOffer;
class VideoAdsSetting;
class ResourceCounterStrip;
class ResourceFactory;
class ResourcesClaim;
class UIPopup;
class UserMedalItem;

class LevelUpPopup : public engine::Component {
public:
    struct Content {
        std::vector<std::string> unlockedKeys;  // word-table keys, in level order
        std::vector<ResourceData> resources;    // summed per resource
    };

    UIPopup* popup = nullptr;
    ISearch<int, std::string>* searchUnlockedDataInfo = nullptr;
    BenefitUserLevelUpDataContainerSO* searchBenefitData = nullptr;
    engine::Label* levelText = nullptr;
    engine::Label* unlockedInfoText = nullptr;
    engine::Label* resourcesText = nullptr;
    UserMedalItem* medal = nullptr;
    ResourceCounterStrip* counters = nullptr;
    ResourcesClaim* claim = nullptr;  // the level-up resources, granted at the award
    // The doubling: the placement (an Interstitial_Get_Bonus), whether one
    // can be shown, the offer that tells the player when not, its own claim.
    VideoAdsSetting* bonusPlacement = nullptr;
    IBoolCondition* bonusAvailable = nullptr;
    RewardedVideoOffer* offer = nullptr;
    ResourcesClaim* bonusClaim = nullptr;
    engine::SceneObject* bonusButton = nullptr;
    engine::SceneObject* bonusDone = nullptr;

    static LevelUpPopup& Build(const NavigationRefs& nav, ResourceFactory& factory);

    // What the levels after `level - gained` up to `level` bring: each new
    // level once (the level held before the award was paid when it was reached).
    static Content CollectRewards(int level, int gained, ISearch<int, std::string>* unlocks,
                                  const BenefitUserLevelUpDataContainerSO* tiers);

    // Shows the award that reached `level` with `gained` levels; flies `claim`.
    void Open(int level, int gained);
    // The bonus button: watch the interstitial, then PayDouble.
    void OnDoubleClicked();
    bool BonusPaid() const { return bonusPaid; }

private:
    void PayDouble(int award);
    void ShowBonusState();
    std::vector<ResourceData> shownResources;
    int awardShown = 0;
    bool bonusPaid = false;
    NavigationRefs nav;
};
