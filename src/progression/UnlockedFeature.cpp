/*
 * Compares the current level with a required one and raises the locked or the unlocked event, on
 * request or once after a delay at start.
 */
#include "progression/UnlockedFeature.h"

#include "engine/ui/Label.h"
#include "play/Timer.h"
#include "util/StringUtility.h"

bool UnlockedFeature::IsLockedAt(int level) const {
    // Reaching the level is enough: for level 5, a value of 4 is locked and 5 is not. Without a
    // current value nothing is locked.
    return currentValue && currentValue->GetValue() < level;
}

void UnlockedFeature::OnCheckUnlocked(int level) {
    if (IsLockedAt(level))
        onLockedListener.Invoke();
    else
        onUnlockedListener.Invoke();
    if (unlockedInfo) unlockedInfo->SetText(StringUtility::CreateStringWithParams("Lv.", level));
}

void UnlockedFeature::OnCheckUnlocked() {
    if (IsLocked())
        onLockedListener.Invoke();
    else
        onUnlockedListener.Invoke();
}

void UnlockedFeature::Start() {
    if (!checkUnlockedStartGame) return;
    Timer::Schedule(this, DELAY_CHECK, [this] {
        OnCheckUnlocked();
        if (unlockedInfo) unlockedInfo->SetText(StringUtility::CreateStringWithParams("Lv.", unlockedValue));
    });
}
