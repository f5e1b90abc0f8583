/*
 * Leads from an award of levels to its popups. OnLevelsAwarded grants the resources, OnLevelUp
 * later opens the level-up popup and notes whether a new title is due, and OnPopupClosed opens the
 * rank-up popup once the level-up popup is gone. Listen must be called for any of this to happen.
 */
#include "ui/LevelUpFlow.h"

#include <algorithm>

#include "progression/BenefitUserLevelUpDataContainerSO.h"
#include "progression/MyUserLevelResouce.h"
#include "progression/ResourcesClaim.h"
#include "ui/ConstValue.h"
#include "ui/LevelUpPopup.h"
#include "ui/RankUpPopup.h"
#include "ui/ResourceCounterStrip.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"

void LevelUpFlow::Listen() {
    // A second call does nothing, so the handlers are not subscribed twice.
    if (listening) return;
    if (level) level->levelsAwarded.Subscribe({this, &LevelUpFlow::OnLevelsAwarded});
    if (evtLevelUp) {
        evtLevelUp->Unsubscribe({this, &LevelUpFlow::OnLevelUp});
        evtLevelUp->Subscribe({this, &LevelUpFlow::OnLevelUp});
    }
    UIPopupContainer::ClosePopupListeners().Subscribe({this, &LevelUpFlow::OnPopupClosed});
    listening = true;
}

void LevelUpFlow::OnDestroy() {
    if (!listening) return;
    if (level) level->levelsAwarded.Unsubscribe({this, &LevelUpFlow::OnLevelsAwarded});
    UIPopupContainer::ClosePopupListeners().Unsubscribe({this, &LevelUpFlow::OnPopupClosed});
    listening = false;
}

void LevelUpFlow::OnLevelsAwarded(int gained) {
    if (!claim || !level || !levelUpPopup) return;
    // LevelUpPopup::Open collects with the same function and sources, so for the same level and
    // gain the popup shows what was granted here.
    const auto content = LevelUpPopup::CollectRewards(
        level->Level(), gained, levelUpPopup->searchUnlockedDataInfo, levelUpPopup->searchBenefitData);
    claim->SetResources(content.resources);
    if (levelUpPopup->counters)
        claim->SetAnimationSlots(levelUpPopup->counters->FlightsFor(content.resources));
    claim->GrantNow();
}

void LevelUpFlow::OnLevelUp(int newLevel) {
    // Remembered here because the rank-up popup has to wait for a later close.
    rankUpDue = unlockedNewTitle && unlockedNewTitle->GetValue();
    if (levelUpPopup) levelUpPopup->Open(newLevel, totalLevelUpAmount ? totalLevelUpAmount->GetValue() : 1);
}

void LevelUpFlow::OnPopupClosed(UIPopup* /*top*/) {
    if (!rankUpDue || !popups) return;
    const auto& open = popups->activePopups;
    // Closing some other popup while the level-up popup is still open keeps the rank-up waiting.
    if (std::find(open.begin(), open.end(), ConstValue::POPUP_LEVEL_UP) != open.end()) return;
    // Cleared before opening, so that closing the rank-up popup does not open it again.
    rankUpDue = false;
    if (unlockedNewTitle) unlockedNewTitle->SetValue(false);
    if (!rankUpPopup || !level || !level->benefitData) return;
    rankUpPopup->Open(*level->benefitData, level->Level());
}
