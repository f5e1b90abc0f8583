#pragma once
// Steps the routines of one host family: a scene's components, or the
// process-wide RoutineRunner (routines without a host).
//
// Rules the rest of the engine relies on:
// - A routine runs at once, inside StartRoutine, up to its first co_await
//   (the way game engines usually start coroutines).
// - NextFrame and WaitSeconds count from the frame after the one in which the
//   routine suspended; EndOfFrame resumes at the end of the current frame;
//   NextFixedStep at the next fixed step.
// - The list is never changed while it is walked: routines started during a
//   pass join at the next pass; stopped ones are only marked, and their
//   coroutine frames are destroyed when no routine is running.
// - A routine whose host is disabled, deactivated or destroyed is never
//   resumed again.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // host nullptr: a hostless routine (RoutineRunner) that lives until it ends
    // or is stopped. Returns 0 when the routine is empty.
    RoutineId Start(Component* host, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* host);
    void StopEverything();
    // The host is going away: none of its routines may touch it again.
    void ForgetHost(const Component* host);
    std::size_t Running(const Component* host) const;
    std::size_t Running() const;

    // The passes of one frame, called by Scene::Tick in this order:
    // BeginFrame, StepFixed (once per fixed step), StepFrame, StepEndOfFrame, Collect.
    void BeginFrame() { ++frame; }
    void StepFixed();
    void StepFrame(float deltaTime);
    void StepEndOfFrame();
    // Destroys the frames of ended and stopped routines (no-op while a routine runs).
    void Collect();

private:
    using Handle = std::coroutine_handle<Routine::promise_type>;
    using Wait = Routine::promise_type::Wait;
    struct Entry {
        RoutineId id = 0;
        Component* host = nullptr;
        bool hosted = false;
        bool dead = false;
        std::uint64_t waitFrame = 0;
        Handle handle;
    };

    bool HostAlive(const Entry& entry) const;
    void Merge();
    template <class Visit>
    void Walk(Visit&& visit);
    void Resume(std::vector<Entry>& list, std::size_t index);

    std::vector<Entry> entries;  // walked by the passes
    std::vector<Entry> joining;  // started since the last pass began
    std::uint64_t frame = 0;
    int depth = 0;  // > 0 while a pass walks or a routine runs
};

}  // namespace engine
