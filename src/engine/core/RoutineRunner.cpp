/*
 * Forwards to one process-wide scheduler and starts its routines with a null host, so no
 * component's state can end them.
 */
#include "engine/core/RoutineRunner.h"

#include "engine/core/RoutineScheduler.h"

namespace engine {

RoutineScheduler& RoutineRunner::Scheduler() {
    // Built on the first call, whichever function makes it.
    static RoutineScheduler scheduler;
    return scheduler;
}

RoutineId RoutineRunner::Start(Routine routine) {
    return Scheduler().Start(nullptr, std::move(routine));
}

void RoutineRunner::Stop(RoutineId id) {
    Scheduler().Stop(id);
}

void RoutineRunner::StopAll() {
    Scheduler().StopEverything();
}

std::size_t RoutineRunner::Running() {
    return Scheduler().Running();
}

}  // namespace engine
