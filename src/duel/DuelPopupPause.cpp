/*
 * Turns popup open and close signals into pause and resume calls on the listed timers, from
 * Follow(true) until Follow(false) or OnDestroy.
 */
#include "duel/DuelPopupPause.h"

#include "progression/CountdownTimer.h"
#include "ui/UIPopupContainer.h"

void DuelPopupPause::Follow(bool follow, bool popupOpenNow) {
    // Removed before being added again below, so a second Follow(true) leaves one subscription,
    // not two.
    UIPopupContainer::OpenPopupListeners().Unsubscribe({this, &DuelPopupPause::PausedPopupActive});
    UIPopupContainer::ClosePopupListeners().Unsubscribe({this, &DuelPopupPause::PausedPopupActive});
    following = follow;
    if (!follow) {
        holding = false;
        return;
    }
    UIPopupContainer::OpenPopupListeners().Subscribe({this, &DuelPopupPause::PausedPopupActive});
    UIPopupContainer::ClosePopupListeners().Subscribe({this, &DuelPopupPause::PausedPopupActive});
    Hold(popupOpenNow);
}

void DuelPopupPause::PausedPopupActive(UIPopup* popup) {
    // A null popup releases the timers; any other holds them.
    if (following) Hold(popup != nullptr);
}

void DuelPopupPause::Hold(bool hold) {
    holding = hold;
    for (CountdownTimer* timer : timers) {
        if (!timer) continue;
        if (hold)
            timer->Paused();
        else
            timer->Resume();
    }
}

void DuelPopupPause::OnDestroy() {
    if (following) Follow(false, false);
}
