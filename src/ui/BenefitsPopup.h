#pragma once
// The ranks and what they give: one row per benefit tier (medal, title,
// benefits, what each level pays, the tier's bar), scrolled to the player's
// own tier, with a line of advice for the player's level above the list.
// Reached from the level bar on the menu and from the medal in the
// profile; it follows a level-up while it is open.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "progression/BenefitStatusType.h"
#include "shared/IGameEvent.h"
#include "shared/ISaveAndLoadData.h"
#include "ui/NavigationRefs.h"
#include "util/ISearch.h"

namespace engine {
class Label;
}
class BenefitUserLevelUpDataContainerSO;
class MyUserLevelBenefitItem;
class ScrollObjectPool;
class UIPopup;

class BenefitsPopup : public engine::Component {
public:
    struct RowState {
        int tier = 0;
        BenefitStatusType status = BenefitStatusType::Locked;
        int amount = 0;
        int total = 0;
    };

    UIPopup* popup = nullptr;
    ScrollObjectPool* list = nullptr;
    engine::Label* tipText = nullptr;
    ISearch<int, std::string>* searchTip = nullptr;  // level -> word-table key
    BenefitUserLevelUpDataContainerSO* tiers = nullptr;
    ISaveAndLoadData<int>* userLevel = nullptr;
    IGameEvent<int>* evtLevelUp = nullptr;

    static BenefitsPopup& Build(const NavigationRefs& nav, BenefitUserLevelUpDataContainerSO& tiers,
                                ISaveAndLoadData<int>* userLevel, IGameEvent<int>* evtLevelUp,
                                ISearch<int, std::string>* searchTip);

    void Open();
    // The rows that are bound now, in list order (the state line shows them).
    std::vector<RowState> Rows() const;
    static const char* StatusName(BenefitStatusType status);

    void OnDestroy() override;

private:
    void Fill();
    void ShowTip(int level);
    void OnLevelUp(int level);
    int Level() const;
    NavigationRefs nav;
};
