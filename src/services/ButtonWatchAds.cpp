/*
 * Each tap disables the button and clears ready until a timer restores both after DELAY_READY.
 */
#include "services/ButtonWatchAds.h"

#include "engine/ui/Button.h"
#include "play/Timer.h"

void ButtonWatchAds::OnClicked() {
    if (button) button->interactable = false;
    ready = false;
    Timer::Schedule(this, DELAY_READY, [this] {
        ready = true;
        if (button) button->interactable = true;
    });
}
