#pragma once
// The player level: the resource Exp_Gained whose stored amount is the level
// number, with the experience inside the level in a second stored int.
//
// An award goes in through SetTotalResourceAmountGained(exp), which works out
// every level-up at once and stores the result, so a quit during the
// animation loses nothing. The pieces that then arrive (UpdateResource)
// only play the bars, level by level; at the end evtLevelUp is raised with
// the new level when the award gained any.
//
// The claim step pays experience this way on both its paths (ClaimAmount):
// with or without a flying animation, no experience is ever lost.
//
// Experience was once stored as a plain amount under the key that is now
// the legacy one; Initialise turns such a store into a level and the
// experience inside it once, and removes the old key.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneHook.h"
#include "progression/BenefitUserLevelUpData.h"
#include "progression/EachLevelData.h"
#include "progression/Resource.h"
#include "shared/IGameEvent.h"
#include "shared/IVariable.h"
#include "util/ISearch.h"

class BenefitUserLevelUpDataContainerSO;
class UIProgressBar;
class UserMedalItem;

class MyUserLevelResouce : public Resource {
public:
    static constexpr float DELAY_START_UP = 0.04f;
    static constexpr float DELAY_SEGMENT = 0.02f;
    static constexpr float PAUSE_AFTER_SEGMENT = 0.25f;

    MyUserLevelResouce() { resourceId = ResourceId::Exp_Gained; }

    ISaveAndLoadData<int>* currentExpSaveAndLoadData = nullptr;
    IVariable<bool>* unlockedNewTitle = nullptr;
    BenefitUserLevelUpDataContainerSO* searchBenefitUserLevelData = nullptr;
    IVariable<const BenefitUserLevelUpData*>* currentBenefitData = nullptr;
    IVariable<int>* totalLevelUpAmount = nullptr;
    // level -> experience needed to leave it. A table with an answer below 1
    // (or none) would never end an award; it is refused for the default one.
    ISearch<int, int>* searchExpLevelUp = nullptr;
    IGameEvent<int>* evtLevelUp = nullptr;
    std::vector<UIProgressBar*> progressBarLevelUp;
    std::vector<UserMedalItem*> userMedalItems;
    engine::SceneHook<> onLevelUpFinishAnimtion;
    engine::SceneHook<> onProgressBarFinishAnimtion;
    // Raised by every award that gained levels, with the levels gained, as
    // soon as it is stored (before the bars play): what the new levels pay is
    // granted here, so it is stored together with the level.
    engine::Event<int> levelsAwarded;
    // The store of the days before the player level: experience as an amount.
    ISaveAndLoadData<int>* legacyExperience = nullptr;

    int expLevelUp = 1;
    int currentExp = 0;
    const BenefitUserLevelUpData* benefitData = nullptr;
    int levelUpAmount = 0;
    bool triggerRunProgressAnimtionLevelUp = false;
    std::vector<EachLevelData> eachLevelDatas;

    void Initialise() override;
    void SetTotalResourceAmountGained(int exp) override;
    // Plays the award's bars (once per award); stores nothing.
    void UpdateResource(int exp) override;
    void ClaimAmount(int amount, bool animated) override;
    void ClaimPieceLanded(int piece) override;
    void SetUserMedal();

    // Views that join after the start show the level at once.
    void AddProgressBar(UIProgressBar* bar);
    void AddMedalItem(UserMedalItem* item);

    int Level() const { return GetResourceValue(); }
    int CurrentExp() const { return currentExp; }
    int ExpLevelUp() const { return expLevelUp; }
    bool IsAnimating() const { return triggerRunProgressAnimtionLevelUp; }
    // The fallback thresholds: a level's need grows through the first weeks.
    static ISearch<int, int>& DefaultExpTable();
    // Every level from 1 to probeLevels answers at least 1.
    static bool IsUsableExpTable(ISearch<int, int>& table, int probeLevels = 200);

protected:
    std::string AmountText() const override;

private:
    void StartUp();
    void CheckUnlockedNewTitle();
    void MigrateLegacyExperience();
    void UseSafeExpTable();
    engine::Routine RunProgressAnimation();
    void FinishAnimation();
    void SaveLevel(int level);
};
