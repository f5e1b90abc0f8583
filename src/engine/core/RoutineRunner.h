#pragma once
// Hosts routines that must outlive any scene object. The current scene steps
// it once a frame, alongside the routines of its own components (only
// Scene::Current() steps it, so two live scenes never step it twice).
#include "engine/core/Routine.h"

namespace engine {

class RoutineScheduler;

class RoutineRunner {
public:
    static RoutineId Start(Routine routine);
    static void Stop(RoutineId id);
    static void StopAll();
    static std::size_t Running();

    // The runner's own scheduler (hostless routines); Scene::Tick steps it.
    static RoutineScheduler& Scheduler();
};

}  // namespace engine
