#pragma once
// A frame-driven stopwatch: counts game time upward from a start value, with
// an optional limit at which it ends by itself. It drives the game clock,
// the opponent's moves, the opponent search and the first-number input.
// Disabled when made: it runs only after a start.
#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"

class CountdownTimer : public engine::Component {
public:
    bool displayLogger = false;
    bool enabledTimeLimit = false;
    float timeLimit = 10.0f;
    // Every counted frame, with the elapsed seconds.
    engine::SceneHook<float> onCountdownTick;
    engine::SceneHook<> onCountdownEnd;

    void StartCountdownTimer();
    void StartCountdownTimer(float startTime);
    void StartCountdownWithTimerLimitCustom(float limit);
    void SetStartTime(float time) { elapsedTime = time; }
    void SetTimeLimit(float limit) { timeLimit = limit; }
    void Paused() { isPaused = true; }
    void Resume() { isPaused = false; }
    void DisableCountTimer() { SetEnabled(false); }

    float GetElapsedTime() const { return static_cast<float>(elapsedTime); }
    double GetElapsedSeconds() const { return elapsedTime; }
    bool IsPaused() const { return isPaused; }
    bool IsRunning() const { return Enabled() && !isPaused; }

    void Awake() override { SetEnabled(false); }
    void Update(float deltaTime) override;

private:
    bool isPaused = false;
    // Summed in double: a float sum of frame times drifts by seconds over a
    // long game (at 100000 s a float step is 8 ms, half a frame).
    double elapsedTime = 0.0;
};
