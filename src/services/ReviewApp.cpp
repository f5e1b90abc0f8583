/*
 * Counts games up to the limit, then restarts at 0 before raising the event.
 */
#include "services/ReviewApp.h"

void ReviewApp::OnCountPlayedGame() {
    ++countPlayedGame;
    if (countPlayedGame < countLimitedShowRateUsPopup) return;
    countPlayedGame = 0;
    onCountPlayedGameExtended.Invoke();
}

void ReviewApp::OnRateUsClicked() {
    onReviewAppInAndroid.Invoke();
}
