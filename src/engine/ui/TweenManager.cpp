/*
 * Keeps every tween as a State in one process-wide registry and moves them forward in time. Create
 * files a state and hands back a Tween that holds only its id, so each handle method looks the
 * state up again and does nothing once it is gone. Step advances the tweens that have no parent; a
 * sequence advances its children from inside its own Advance. Completing or killing only marks a
 * state finished, and RemoveFinished erases it later. That erasure waits while a Step is running,
 * because callbacks may kill or create tweens while Advance still holds references to states.
 */
#include "engine/ui/TweenManager.h"

#include <algorithm>

#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/ui/TweenDriver.h"
#include "engine/ui/TweenLink.h"

namespace engine {

// Times run from the tween's own beginning with the delay included, so a tween with delay 0.5 and
// duration 2 ends at 2.5. A child's offset in its sequence is kept apart in at. Once started is
// set, the delay can't change and no sequence can take the tween.
struct TweenManager::State {
    TweenId id = 0;
    TweenSetup setup;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    float elapsed = 0.0f;
    bool started = false;
    bool finished = false;
    TweenId parent = 0;
    float at = 0.0f;  // start inside the parent sequence
    std::vector<TweenId> children;

    float End() const { return setup.delay + setup.duration; }
};

namespace {

// Ids start at 1, which leaves 0 free to mean "no parent". States sit behind unique_ptr, so a
// reference held by Advance survives a callback that creates tweens and makes the map rehash.
struct Registry {
    std::unordered_map<TweenId, std::unique_ptr<TweenManager::State>> states;
    std::vector<TweenId> order;  // creation order: earlier tweens apply first
    TweenId nextId = 1;
    int stepDepth = 0;
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

// Runs with each Create, so a newly current scene gets its driver with the first tween made in it.
// Without a scene nothing is added and tweens move only when someone calls Step.
void EnsureDriver() {
    Scene* scene = Scene::Current();
    if (!scene) return;
    SceneObject& root = scene->Root();
    if (!root.GetComponent<TweenDriver>()) root.AddComponent<TweenDriver>();
}

// One link per object is enough, since ForgetTarget finds all of its tweens by comparing
// setup.target.
void EnsureLink(SceneObject& target) {
    if (target.GetComponent<TweenLink>()) return;
    target.AddComponent<TweenLink>().Bind(&target);
}

// An exception from a callback is logged and stops here, so the remaining tweens of the same Step
// still advance.
void RunGuarded(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& error) {
        Logger::Error("[Tween] ", what, " failed: ", error.what());
    } catch (...) {
        Logger::Error("[Tween] ", what, " failed");
    }
}

void Advance(TweenManager::State& state, float time);

void Complete(TweenManager::State& state) {
    if (state.finished) return;
    // Set before the callback, so that the callback already sees the tween as inactive and can't
    // complete it a second time.
    state.finished = true;
    RunGuarded(state.onComplete, "completion");
}

// At the sequence's end every child lands on its own end, whatever the
// rounding of the offsets left over.
void AdvanceChildren(TweenManager::State& state, float localTime, bool ending) {
    // Copied because a callback may adopt another child, and growing the vector would break the
    // loop.
    const auto children = state.children;
    for (TweenId childId : children) {
        if (state.finished) return;  // a callback killed the sequence
        auto* child = TweenManager::Find(childId);
        if (!child || child->finished) continue;
        // With at 2, child delay 0.5 and duration 1, a localTime of 2.75 gives the child time
        // 0.75, a quarter of the way through its movement.
        const float childTime = localTime - child->at;
        // Children finish in the order they were adopted, including those not yet started, so a
        // later one reads its from-value after the earlier ones have landed.
        if (ending) {
            Advance(*child, child->End());
            continue;
        }
        if (childTime < 0.0f) continue;
        Advance(*child, std::min(childTime, child->End()));
    }
}

// Sets the tween to an absolute time, not a step; callers cap it at End(). With delay 0.5 and
// duration 2, time 1.5 gives progress 0.5 before easing. A zero duration counts as progress 1,
// which avoids the division and lands on the end value at once.
void Advance(TweenManager::State& state, float time) {
    if (state.finished) return;
    state.elapsed = time;
    if (!state.started && time >= state.setup.delay) {
        state.started = true;
        RunGuarded(state.setup.onStart, "start");
    }
    // onStart may have killed this tween, in which case nothing more may be applied.
    if (state.finished) return;
    if (state.started) {
        if (state.setup.apply) {
            const float progress =
                state.setup.duration > 0.0f ? (time - state.setup.delay) / state.setup.duration : 1.0f;
            state.setup.apply(EaseValue(state.setup.ease, progress));
        }
        if (!state.children.empty()) AdvanceChildren(state, time - state.setup.delay, time >= state.End());
    }
    if (time >= state.End()) Complete(state);
}

// With complete, the tween jumps to its end: onStart runs if it hadn't yet, the end value is
// applied and onComplete is called instead of onKill. Otherwise it stops where it is, and children
// are killed before the parent's own onKill runs.
void KillState(TweenManager::State& state, bool complete, bool callbacks) {
    if (state.finished) return;
    if (complete) {
        Advance(state, state.End());
        return;
    }
    state.finished = true;
    for (TweenId childId : state.children)
        if (auto* child = TweenManager::Find(childId)) KillState(*child, false, callbacks);
    if (callbacks) RunGuarded(state.onKill, "kill");
}

// Drops finished states together with their ids in order. Inside a Step it does nothing; the
// outermost Step calls it again once the depth is back to 0.
void RemoveFinished() {
    auto& reg = Reg();
    if (reg.stepDepth > 0) return;
    std::erase_if(reg.order, [&](TweenId id) {
        auto found = reg.states.find(id);
        if (found == reg.states.end()) return true;
        if (!found->second->finished) return false;
        reg.states.erase(found);
        return true;
    });
}

}  // namespace

TweenManager::State* TweenManager::Find(TweenId id) {
    auto& states = Reg().states;
    auto found = states.find(id);
    return found == states.end() ? nullptr : found->second.get();
}

Tween TweenManager::Create(TweenSetup setup) {
    auto& reg = Reg();
    auto state = std::make_unique<State>();
    state->id = reg.nextId++;
    state->setup = std::move(setup);
    // Negative times become 0, so End() is never earlier than the delay.
    state->setup.duration = std::max(0.0f, state->setup.duration);
    state->setup.delay = std::max(0.0f, state->setup.delay);
    if (state->setup.target) EnsureLink(*state->setup.target);
    EnsureDriver();
    const TweenId id = state->id;
    reg.order.push_back(id);
    reg.states.emplace(id, std::move(state));
    return Tween(id);
}

void TweenManager::Step(float deltaTime) {
    auto& reg = Reg();
    deltaTime = std::max(0.0f, deltaTime);
    ++reg.stepDepth;
    // Tweens created by callbacks during this step aren't in the copy and first move with the next
    // Step.
    const auto snapshot = reg.order;
    for (TweenId id : snapshot) {
        State* state = Find(id);
        // Children are skipped because their sequence sets their time; advancing them here too
        // would move them twice.
        if (!state || state->finished || state->parent != 0) continue;
        Advance(*state, std::min(state->elapsed + deltaTime, state->End()));
    }
    --reg.stepDepth;
    RemoveFinished();
}

void TweenManager::KillAll(bool complete) {
    // The copy leaves tweens created by kill or completion callbacks running. Children are reached
    // through their parents.
    const auto snapshot = Reg().order;
    for (TweenId id : snapshot)
        if (State* state = Find(id); state && state->parent == 0) KillState(*state, complete, true);
    RemoveFinished();
}

// Unlike KillAll this also picks out single children of a sequence; the sequence itself goes on
// and passes over them.
void TweenManager::KillTarget(const SceneObject& target, bool complete) {
    const auto snapshot = Reg().order;
    for (TweenId id : snapshot)
        if (State* state = Find(id); state && state->setup.target == &target)
            KillState(*state, complete, true);
    RemoveFinished();
}

void TweenManager::ForgetTarget(const SceneObject& target) {
    // Can walk the map directly, since without callbacks nothing is added or erased before
    // RemoveFinished.
    for (auto& [id, state] : Reg().states)
        if (state->setup.target == &target) KillState(*state, false, false);
    RemoveFinished();
}

// A tween still waiting out its delay counts as well.
bool TweenManager::IsTweening(const SceneObject& target) {
    for (auto& [id, state] : Reg().states)
        if (!state->finished && state->setup.target == &target) return true;
    return false;
}

std::size_t TweenManager::ActiveCount() {
    std::size_t count = 0;
    for (auto& [id, state] : Reg().states)
        if (!state->finished) ++count;
    return count;
}

void TweenManager::Clear() {
    auto& reg = Reg();
    // During a Step the states are only marked, because Advance may be using one of them; that
    // Step erases them at its end.
    for (auto& [id, state] : reg.states) state->finished = true;
    if (reg.stepDepth == 0) {
        reg.states.clear();
        reg.order.clear();
    }
}

// Makes the sequence long enough for the child: at 1 with child delay 0.5 and duration 2, the
// parent lasts at least 3.5. A tween that has started or already has a parent is refused with a
// warning and stays as it was.
void TweenManager::Adopt(TweenId parentId, TweenId childId, float at) {
    State* parent = Find(parentId);
    State* child = Find(childId);
    if (!parent || !child || parent == child || child->parent != 0 || child->started) {
        Logger::Warning("[Tween] a sequence can only take a fresh tween of its own");
        return;
    }
    child->parent = parentId;
    child->at = at;
    parent->children.push_back(childId);
    parent->setup.duration = std::max(parent->setup.duration, at + child->End());
}

float TweenManager::EndTimeOf(TweenId id) {
    const State* state = Find(id);
    return state ? state->End() : 0.0f;
}

// The handle.

Tween& Tween::SetDelay(float seconds) {
    // After the start the delay is part of the elapsed time, so a change would make progress jump.
    // For a child the parent is lengthened if needed but not shortened.
    if (auto* state = TweenManager::Find(id); state && !state->started) {
        state->setup.delay = std::max(0.0f, seconds);
        if (state->parent != 0)
            if (auto* parent = TweenManager::Find(state->parent))
                parent->setup.duration = std::max(parent->setup.duration, state->at + state->End());
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* state = TweenManager::Find(id)) state->setup.ease = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* state = TweenManager::Find(id)) state->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto* state = TweenManager::Find(id)) state->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto* state = TweenManager::Find(id)) KillState(*state, complete, true);
    RemoveFinished();
}

bool Tween::IsActive() const {
    const auto* state = TweenManager::Find(id);
    return state && !state->finished;
}

float Tween::Duration() const {
    const auto* state = TweenManager::Find(id);
    return state ? state->setup.duration : 0.0f;
}

float Tween::Delay() const {
    const auto* state = TweenManager::Find(id);
    return state ? state->setup.delay : 0.0f;
}

}  // namespace engine
