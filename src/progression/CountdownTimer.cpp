/*
 * Adds up frame time while enabled and not paused, and hands the sum to the tick listeners. The
 * start methods set the state that Update counts on; with the limit on, Update ends the count by
 * disabling the component.
 */
#include "progression/CountdownTimer.h"

#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"

void CountdownTimer::StartCountdownTimer() {
    if (displayLogger) engine::Logger::Info("Start Countdown Timer ", Object().Name());
    elapsedTime = 0.0;
    isPaused = false;
    SetEnabled(true);
}

void CountdownTimer::StartCountdownTimer(float startTime) {
    if (displayLogger) engine::Logger::Info("Start Countdown Timer Start Time ", Object().Name());
    elapsedTime = startTime;
    isPaused = false;
    SetEnabled(true);
}

void CountdownTimer::StartCountdownWithTimerLimitCustom(float limit) {
    StartCountdownTimer();
    SetTimeLimit(limit);
}

void CountdownTimer::Update(float deltaTime) {
    if (isPaused) return;
    elapsedTime += deltaTime;
    onCountdownTick.Invoke(static_cast<float>(elapsedTime));
    if (!enabledTimeLimit || elapsedTime < static_cast<double>(timeLimit)) return;
    if (displayLogger) engine::Logger::Info("Countdown End : ", Object().Name());
    // Disabled before the listeners are told, so one that starts the timer again from
    // onCountdownEnd keeps it running.
    DisableCountTimer();
    isPaused = false;
    onCountdownEnd.Invoke();
}
