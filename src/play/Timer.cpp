/*
 * Runs delayed tasks as coroutines on their host; RunLater takes the task by value, so the
 * coroutine frame owns it during the wait.
 */
#include "play/Timer.h"

void Timer::Schedule(engine::Component* host, float delay, Task task) {
    behaviour = host;
    if (!host || !host->IsActiveAndEnabled()) return;
    host->StartRoutine(RunLater(delay, std::move(task)));
}

void Timer::StopSchedule(engine::Component* host) {
    behaviour = host;
    if (!host || !host->IsActiveAndEnabled()) return;
    host->StopAllRoutines();
}

engine::Routine Timer::RunLater(float delay, Task task) {
    co_await engine::WaitSeconds{delay};
    if (task) task();
}
