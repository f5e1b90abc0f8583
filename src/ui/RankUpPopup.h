#pragma once
// Opens after the level-up popup when the award reached a new benefit tier:
// the tier's medal and title, what the tier brings, and a way to the list
// of every rank.
#include <functional>

#include "engine/core/Component.h"
#include "ui/NavigationRefs.h"

namespace engine {
class Label;
}
struct BenefitUserLevelUpData;
class UIPopup;
class UserMedalItem;

class RankUpPopup : public engine::Component {
public:
    UIPopup* popup = nullptr;
    UserMedalItem* medal = nullptr;
    engine::Label* titleText = nullptr;
    engine::Label* newBenefitsInfoText = nullptr;
    std::function<void()> onOpenBenefits;  // "See all ranks"

    static RankUpPopup& Build(const NavigationRefs& nav);
    void Open(const BenefitUserLevelUpData& tier, int level);

private:
    NavigationRefs nav;
};
