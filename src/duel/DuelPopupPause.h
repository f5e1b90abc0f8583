#pragma once
// Holds the duel's timers (the bot's placements and the duel clock) while a
// popup is open, exactly when the player's game clock stops, and lets them
// run on when the last popup closes. A frame-driven timer already stands
// still while the app is in the background.
#include <vector>

#include "engine/core/Component.h"

class CountdownTimer;
class UIPopup;

class DuelPopupPause : public engine::Component {
public:
    std::vector<CountdownTimer*> timers;

    // From the start of a duel to its end; a popup open at the start holds
    // the timers at once.
    void Follow(bool follow, bool popupOpenNow);
    void PausedPopupActive(UIPopup* popup);
    bool IsHolding() const { return holding; }

    void OnDestroy() override;

private:
    void Hold(bool hold);
    bool following = false;
    bool holding = false;
};
