#pragma once
// What follows an award that gained levels: the new levels' resources are
// granted at once (stored with the level), the level-up popup opens when the
// bars have played and flies them into its counters, and when the award
// reached a new tier the rank-up popup follows the level-up popup.
#include "engine/core/Component.h"
#include "shared/IGameEvent.h"
#include "shared/IVariable.h"

class MyUserLevelResouce;
class LevelUpPopup;
class RankUpPopup;
class ResourcesClaim;
class UIPopup;
class UIPopupContainer;

class LevelUpFlow : public engine::Component {
public:
    MyUserLevelResouce* level = nullptr;
    IGameEvent<int>* evtLevelUp = nullptr;
    IVariable<int>* totalLevelUpAmount = nullptr;
    IVariable<bool>* unlockedNewTitle = nullptr;
    LevelUpPopup* levelUpPopup = nullptr;
    RankUpPopup* rankUpPopup = nullptr;
    ResourcesClaim* claim = nullptr;
    UIPopupContainer* popups = nullptr;

    void Listen();
    void OnDestroy() override;

    void OnLevelsAwarded(int gained);
    void OnLevelUp(int newLevel);

private:
    void OnPopupClosed(UIPopup* top);
    bool listening = false;
    bool rankUpDue = false;
};
