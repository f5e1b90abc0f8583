#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/core/Component.h"

namespace engine {

namespace {

// Ids are unique across every scheduler, so a stray id never stops the wrong routine.
std::atomic<RoutineId> nextRoutineId{1};

// Float game time adds up with rounding; a wait this close to its end is over.
constexpr float WAIT_EPSILON = 1e-5f;

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
    depth = 0;
    Collect();
}

bool RoutineScheduler::HostAlive(const Entry& entry) const {
    if (!entry.hosted) return true;
    return entry.host != nullptr && entry.host->IsActiveAndEnabled();
}

RoutineId RoutineScheduler::Start(Component* host, Routine routine) {
    if (routine.Done()) return 0;
    Entry entry;
    entry.id = nextRoutineId.fetch_add(1);
    entry.host = host;
    entry.hosted = host != nullptr;
    entry.handle = routine.Release();
    entry.waitFrame = frame;
    const RoutineId id = entry.id;
    // Registered before it runs, so that a first step that stops its host
    // (or itself) finds it.
    joining.push_back(entry);
    Resume(joining, joining.size() - 1);
    Collect();
    return id;
}

void RoutineScheduler::Resume(std::vector<Entry>& list, std::size_t index) {
    Handle handle = list[index].handle;
    ++depth;
    handle.resume();  // exceptions stop in promise_type::unhandled_exception
    --depth;
    // Lists only grow while depth > 0, so the index still names this entry.
    Entry& entry = list[index];
    if (handle.done() || !HostAlive(entry)) {
        entry.dead = true;
    } else {
        entry.waitFrame = frame;
    }
}

void RoutineScheduler::Stop(RoutineId id) {
    if (id == 0) return;
    for (auto* list : {&entries, &joining})
        for (auto& entry : *list)
            if (entry.id == id) entry.dead = true;
    Collect();
}

void RoutineScheduler::StopAll(const Component* host) {
    if (host == nullptr) return;
    for (auto* list : {&entries, &joining})
        for (auto& entry : *list)
            if (entry.hosted && entry.host == host) entry.dead = true;
    Collect();
}

void RoutineScheduler::StopEverything() {
    for (auto* list : {&entries, &joining})
        for (auto& entry : *list) entry.dead = true;
    Collect();
}

void RoutineScheduler::ForgetHost(const Component* host) {
    if (host == nullptr) return;
    for (auto* list : {&entries, &joining})
        for (auto& entry : *list)
            if (entry.hosted && entry.host == host) {
                entry.dead = true;
                entry.host = nullptr;
            }
    Collect();
}

std::size_t RoutineScheduler::Running(const Component* host) const {
    std::size_t count = 0;
    for (const auto* list : {&entries, &joining})
        for (const auto& entry : *list)
            if (!entry.dead && entry.hosted && entry.host == host && HostAlive(entry)) ++count;
    return count;
}

std::size_t RoutineScheduler::Running() const {
    std::size_t count = 0;
    for (const auto* list : {&entries, &joining})
        for (const auto& entry : *list)
            if (!entry.dead && HostAlive(entry)) ++count;
    return count;
}

void RoutineScheduler::Merge() {
    if (joining.empty()) return;
    entries.insert(entries.end(), joining.begin(), joining.end());
    joining.clear();
}

template <class Visit>
void RoutineScheduler::Walk(Visit&& visit) {
    if (depth > 0) return;  // a pass never runs inside a routine
    Merge();
    ++depth;
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = entries[i];
        if (entry.dead) continue;
        if (!HostAlive(entry)) {
            entry.dead = true;
            continue;
        }
        if (visit(entry)) Resume(entries, i);
    }
    --depth;
}

void RoutineScheduler::StepFixed() {
    Walk([](Entry& entry) { return entry.handle.promise().wait == Wait::FixedStep; });
}

void RoutineScheduler::StepFrame(float deltaTime) {
    const std::uint64_t now = frame;
    Walk([now, deltaTime](Entry& entry) {
        auto& promise = entry.handle.promise();
        if (entry.waitFrame >= now) return false;
        if (promise.wait == Wait::Frame) return true;
        if (promise.wait == Wait::Seconds) {
            promise.secondsLeft -= deltaTime;
            return promise.secondsLeft <= WAIT_EPSILON;
        }
        return false;
    });
}

void RoutineScheduler::StepEndOfFrame() {
    Walk([](Entry& entry) { return entry.handle.promise().wait == Wait::EndOfFrame; });
}

void RoutineScheduler::Collect() {
    if (depth > 0) return;
    std::vector<Handle> doomed;
    for (auto* list : {&entries, &joining}) {
        auto keep = std::stable_partition(list->begin(), list->end(), [](const Entry& e) { return !e.dead; });
        for (auto it = keep; it != list->end(); ++it) doomed.push_back(it->handle);
        list->erase(keep, list->end());
    }
    if (doomed.empty()) return;
    // Destroying a frame runs the destructors of its locals, which may start
    // or stop routines; keep passes and collections out meanwhile.
    ++depth;
    for (auto handle : doomed) handle.destroy();
    --depth;
}

}  // namespace engine
