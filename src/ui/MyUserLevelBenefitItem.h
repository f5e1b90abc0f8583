#pragma once
// One row of the benefits list: the tier's medal and title, its benefits,
// what each of its levels pays, and its bar from levelMin to levelMax. A
// tier above the player is Locked, the player's own is Current (the bar
// fills to the levels climbed in it), one below is Complete (a full bar).
// The row follows the level-up notification, so an open list moves on
// with the player.
#include <string>

#include "engine/core/SceneHook.h"
#include "progression/BenefitStatusType.h"
#include "progression/BenefitUserLevelUpData.h"
#include "shared/IGameEvent.h"
#include "shared/ISaveAndLoadData.h"
#include "ui/ScrollObject.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine
class UIProgressBar;
class UserMedalItem;

class MyUserLevelBenefitItem : public ScrollObject {
public:
    // The row fills the width of a popup's content.
    static constexpr float WIDTH = 804.0f;
    static constexpr float HEIGHT = 324.0f;

    // The bar of a tier at a level: `amount` of `total` levels climbed.
    struct Progress {
        BenefitStatusType status = BenefitStatusType::Locked;
        int amount = 0;
        int total = 0;
    };

    bool displayLogger = false;
    UserMedalItem* userMedalItem = nullptr;
    engine::Label* benefitInfoText = nullptr;
    engine::Label* perLevelText = nullptr;  // what each level of the tier pays
    IGameEvent<int>* evtLevelUp = nullptr;
    ISaveAndLoadData<int>* userLevel = nullptr;
    UIProgressBar* progressUserLevel = nullptr;
    engine::Label* levelLockedText = nullptr;
    engine::SceneHook<> onCurrentBenefit;
    engine::SceneHook<> onCompletedBenefit;
    engine::SceneHook<> onLockedBenefit;
    const BenefitUserLevelUpData* benefitData = nullptr;
    BenefitStatusType benefitStatusType = BenefitStatusType::Locked;
    int userLevelIndex = 1;
    int totalProgress = 0;

    static BenefitStatusType StatusFor(const BenefitUserLevelUpData& tier, int level);
    static Progress ProgressFor(const BenefitUserLevelUpData& tier, int level);
    // The row's look, built on `object` (the list's template).
    static ScrollObject& BuildRow(engine::SceneObject& object);

    void Setup(const std::any& dataObject, bool isExpanded) override;
    void Setup(const BenefitUserLevelUpData& tier);
    void Initialize(const std::any&) override {}
    void Collapsed() override {}
    void Removed() override {}
    void OnDestroy() override;

    void SetProgressLevelStatus(int level);
    void OnLevelUp(int newLevel);

private:
    void ApplyStatusRule();
    void ShowLook();
    void Listen();
};
