#pragma once
// Counts the games played in this run of the app and, every
// `countLimitedShowRateUsPopup` games, asks the scene to show the rate-us
// popup. The count lives in memory only: every start of the app begins at 0,
// so a player is asked at most once per ten games of one sitting.
#include "engine/core/Component.h"
#include "util/SceneEventData.h"

class ReviewApp : public engine::Component {
public:
    int countLimitedShowRateUsPopup = 10;
    SceneEventData onCountPlayedGameExtended;  // time to show the rate-us popup
    SceneEventData onReviewAppInAndroid;       // start the review flow

    void OnCountPlayedGame();
    void OnRateUsClicked();
    int CountPlayedGame() const { return countPlayedGame; }

private:
    int countPlayedGame = 0;
};
