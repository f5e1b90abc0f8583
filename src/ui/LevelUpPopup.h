#pragma once
// Opens when the level bars have played an award that gained levels: the
// new level on the tier's medal, what the new levels unlocked, and the
// resources they pay. The resources are granted when the award is made
// (CollectRewards, in the wiring), so closing the game before this popup
// loses nothing; the popup only flies them into the counters.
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

    static LevelUpPopup& Build(const NavigationRefs& nav, ResourceFactory& factory);

    // What the levels after `level - gained` up to `level` bring: each new
    // level once (the level held before the award was paid when it was reached).
    static Content CollectRewards(int level, int gained, ISearch<int, std::string>* unlocks,
                                  const BenefitUserLevelUpDataContainerSO* tiers);

    // Shows the award that reached `level` with `gained` levels; flies `claim`.
    void Open(int level, int gained);

private:
    NavigationRefs nav;
};
