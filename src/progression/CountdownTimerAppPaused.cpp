/*
 * Turns a pause and the following resume into one timed absence, compared with timeLimit. It
 * reacts only between StartCountdownTimer and the first long absence or a stop.
 */
#include "progression/CountdownTimerAppPaused.h"

#include "engine/core/Services.h"

void CountdownTimerAppPaused::Awake() {
    startedAt = engine::Services::Clock().Now();
}

void CountdownTimerAppPaused::StartCountdownTimer() {
    startTimePaused = 0.0f;
    startCountTimeAppPaused = true;
    triggerAppPaused = false;
}

void CountdownTimerAppPaused::OnApplicationPause(bool paused) {
    if (!startCountTimeAppPaused) return;
    if (paused) {
        // A repeated pause call keeps the first moment.
        if (triggerAppPaused) return;
        startTimePaused = SecondsSinceStart();
        triggerAppPaused = true;
        return;
    }
    if (!triggerAppPaused) return;
    if (SecondsSinceStart() - startTimePaused >= timeLimit) {
        // Disarmed before the event, so a listener can arm it again.
        startCountTimeAppPaused = false;
        onCountdownEnd.Invoke();
    }
    // A short absence does not count towards the next one: each pause is
    // measured from its own moment.
    triggerAppPaused = false;
}

float CountdownTimerAppPaused::SecondsSinceStart() const {
    // Subtracting startedAt first keeps the number small enough for a float.
    return static_cast<float>((engine::Services::Clock().Now() - startedAt).count());
}
