#pragma once
// Measures how long the app stayed in the background: armed, it takes the
// moment of a pause and, on the resume, raises onCountdownEnd when at least
// timeLimit seconds went by. The time is the wall clock's: game time does not
// move while the app is away.
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"

class CountdownTimerAppPaused : public engine::Component {
public:
    float timeLimit = 10.0f;
    engine::SceneHook<> onCountdownEnd;

    void StartCountdownTimer();
    void StopCountdownTimer() { startCountTimeAppPaused = false; }
    bool IsArmed() const { return startCountTimeAppPaused; }

    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    // Seconds of wall time since this component was made.
    float SecondsSinceStart() const;
    engine::WallTime startedAt{};
    float startTimePaused = 0.0f;
    bool startCountTimeAppPaused = false;
    bool triggerAppPaused = false;
};
