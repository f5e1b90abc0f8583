#pragma once
// The game-wide scheduler of delayed tasks. A task runs on a stepped routine
// of its host component after `delay` seconds of game time, and dies with
// its host: a host that is disabled or destroyed first never runs it.
//
//   Timer::Schedule(this, 0.02f, [this] { RefreshLayout(); });
#include <functional>

#include "engine/core/Component.h"

class Timer {
public:
    using Task = std::function<void()>;

    // Makes `host` the scheduler's host; when it is active and enabled, starts
    // the delayed task on it. On an inactive host the task is dropped without
    // notice.
    static void Schedule(engine::Component* host, float delay, Task task);
    // Makes `host` the scheduler's host; when it is active, stops every
    // routine running on it, its scheduled tasks included.
    static void StopSchedule(engine::Component* host);

    // The host of the last Schedule or StopSchedule. Only remembered, never
    // dereferenced here: it may have been destroyed since.
    static engine::Component* Behaviour() { return behaviour; }

private:
    static engine::Routine RunLater(float delay, Task task);
    static inline engine::Component* behaviour = nullptr;
};
