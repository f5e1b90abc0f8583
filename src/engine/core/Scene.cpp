/*
 * Runs the frame loop of one scene over its object tree, and tears that tree down. Tick advances
 * the clock, starts new components, runs the fixed steps that are due, then Update, waiting
 * routines, LateUpdate and end-of-frame routines, and frees destroyed objects last. The per-frame
 * hooks go through ForEachLive, which walks a snapshot, and Guarded, which stops exceptions, so a
 * hook can add objects or fail without breaking the walk. The newest live scene also steps the
 * process-wide RoutineRunner.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/core/Logger.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

namespace {

// Kept in order of construction; the last entry is what Current() returns.
std::vector<Scene*>& LiveScenes() {
    static std::vector<Scene*> scenes;
    return scenes;
}

// No exception crosses the frame loop: a failing hook is logged and the
// frame goes on with the next component.
template <class Call>
void Guarded(Component* component, const char* hook, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Logger::Error("[Scene] ", hook, " of ", component->Object().Path(), " threw: ", error.what());
    } catch (...) {
        Logger::Error("[Scene] ", hook, " of ", component->Object().Path(), " threw an unknown exception.");
    }
}

constexpr float FIXED_EPSILON = 1e-6f;
constexpr int MAX_DESTROY_ROUNDS = 32;

}  // namespace

Scene::Scene() : routines(std::make_unique<RoutineScheduler>()) {
    root = std::make_unique<SceneObject>(*this, "", nullptr);
    root->Layout().Stretch();
    LiveScenes().push_back(this);
}

Scene::~Scene() {
    // Stop everything first so that no routine resumes into a torn-down tree,
    // then the usual goodbye hooks, then free.
    root->MarkDestroyed();
    routines->StopEverything();
    std::vector<Component*> all;
    CollectComponents(*root, all);
    for (Component* component : all)
        if (component->enabledHookRan) {
            // Cleared before the call, so the hook cannot run a second time for the same enable.
            component->enabledHookRan = false;
            Guarded(component, "OnDisable", [component] { component->OnDisable(); });
        }
    // A separate loop, so every OnDisable has finished before the first OnDestroy. Components that
    // never awoke get no OnDestroy.
    for (Component* component : all)
        if (component->awoken && !component->destroyHookRan) {
            component->destroyHookRan = true;
            Guarded(component, "OnDestroy", [component] { component->OnDestroy(); });
        }
    // Catches routines that a goodbye hook started after the first stop.
    routines->StopEverything();
    // The tree goes before the scheduler, so the scheduler still exists while component
    // destructors run.
    root.reset();
    routines.reset();
    auto& scenes = LiveScenes();
    // Removed by value because scenes need not die in reverse order of creation.
    scenes.erase(std::remove(scenes.begin(), scenes.end(), this), scenes.end());
}

Scene* Scene::Current() {
    auto& scenes = LiveScenes();
    return scenes.empty() ? nullptr : scenes.back();
}

// Every component of the subtree, destroyed or not, in tree order.
void Scene::CollectComponents(SceneObject& object, std::vector<Component*>& out) const {
    for (const auto& component : object.components) out.push_back(component.get());
    for (const auto& child : object.children) CollectComponents(*child, out);
}

// Walks a snapshot of the components that are live now; the hook itself
// decides (on the live state) whether a component still takes part.
template <class Hook>
void Scene::ForEachLive(Hook&& hook) {
    // A hook may add components or children, which could reallocate the vectors being walked; the
    // snapshot is unaffected.
    std::vector<Component*> snapshot;
    struct Collector {
        static void Run(SceneObject& object, std::vector<Component*>& out) {
            // An inactive or destroyed object hides its whole subtree from the hooks.
            if (!object.activeSelf || object.destroyed) return;
            for (const auto& component : object.components)
                if (!component->destroyed) out.push_back(component.get());
            for (const auto& child : object.children) Run(*child, out);
        }
    };
    Collector::Run(*root, snapshot);
    for (Component* component : snapshot) hook(component);
}

void Scene::FixedStep() {
    ForEachLive([](Component* component) {
        // A component added after this frame's Start pass is not started yet, so it waits for the
        // next frame.
        if (!component->started || !component->IsActiveAndEnabled()) return;
        Guarded(component, "FixedUpdate", [component] { component->FixedUpdate(FIXED_STEP); });
    });
    routines->StepFixed();
    if (Current() == this) RoutineRunner::Scheduler().StepFixed();
}

void Scene::Tick(float frameTime) {
    if (ticking) {
        Logger::Error("[Scene] Tick called from inside a frame; ignored.");
        return;
    }
    ticking = true;
    // Decided once, so a hook that creates a newer scene does not change who makes this function's
    // remaining runner calls.
    const bool stepsRunner = Current() == this;
    RoutineScheduler& runner = RoutineRunner::Scheduler();
    if (frameTime < 0.0f) frameTime = 0.0f;
    deltaTime = frameTime;
    time += frameTime;
    ++frameCount;
    // Comes before any hook: a routine that suspends during frame 5 records 5, and StepFrame skips
    // it until frame 6.
    routines->BeginFrame();
    if (stepsRunner) runner.BeginFrame();

    // Start once, before the first Update, for everything live at the start of the frame.
    ForEachLive([](Component* component) {
        if (component->started || !component->IsActiveAndEnabled()) return;
        // Set before the call, so a Start that throws is not tried again next frame.
        component->started = true;
        Guarded(component, "Start", [component] { component->Start(); });
    });

    fixedAccumulator += frameTime;
    // The remainder carries over: a frame of two and a half steps runs two and keeps half. The
    // epsilon accepts a sum that rounding left just short of a step, which can push the
    // accumulator slightly below zero, hence the clamp after the loop.
    while (fixedAccumulator + FIXED_EPSILON >= FIXED_STEP) {
        fixedAccumulator -= FIXED_STEP;
        FixedStep();
    }
    if (fixedAccumulator < 0.0f) fixedAccumulator = 0.0f;

    ForEachLive([frameTime](Component* component) {
        if (!component->started || !component->IsActiveAndEnabled()) return;
        Guarded(component, "Update", [component, frameTime] { component->Update(frameTime); });
    });

    routines->StepFrame(frameTime);
    if (stepsRunner) runner.StepFrame(frameTime);

    ForEachLive([frameTime](Component* component) {
        if (!component->started || !component->IsActiveAndEnabled()) return;
        Guarded(component, "LateUpdate", [component, frameTime] { component->LateUpdate(frameTime); });
    });

    routines->StepEndOfFrame();
    if (stepsRunner) runner.StepEndOfFrame();

    // Freeing waits until the walks are over, because their snapshots hold raw pointers.
    DestroyPending();
    routines->Collect();
    if (stepsRunner) runner.Collect();
    ticking = false;
}

void Scene::DestroyPending() {
    // Goodbye hooks may destroy more; go round until nothing is left.
    for (int round = 0; round < MAX_DESTROY_ROUNDS; ++round) {
        if (pendingDestroyObjects.empty() && pendingDestroyComponents.empty()) return;
        // The lists only signal that there is work; the doomed components are found by their flags
        // in the tree. Clearing before the hooks run means anything pending afterwards asks for
        // another round.
        pendingDestroyObjects.clear();
        pendingDestroyComponents.clear();

        std::vector<Component*> all;
        CollectComponents(*root, all);
        std::vector<Component*> doomed;
        for (Component* component : all)
            if (component->destroyed && !component->destroyHookRan) doomed.push_back(component);
        for (Component* component : doomed)
            if (component->enabledHookRan) {
                component->enabledHookRan = false;
                Guarded(component, "OnDisable", [component] { component->OnDisable(); });
            }
        for (Component* component : doomed)
            if (!component->destroyHookRan) {
                // Set even for a component that never awoke, because Freer keeps a destroyed
                // component until this flag is true.
                component->destroyHookRan = true;
                if (component->awoken)
                    Guarded(component, "OnDestroy", [component] { component->OnDestroy(); });
            }

        // Frames of the routines of doomed hosts go before their hosts do.
        routines->Collect();

        struct Freer {
            static void Run(SceneObject& object) {
                auto& components = object.components;
                // A component destroyed by a hook in this round has not had its own goodbye yet,
                // so it stays for the next one.
                components.erase(
                    std::remove_if(components.begin(), components.end(),
                                   [](const auto& c) { return c->destroyed && c->destroyHookRan; }),
                    components.end());
                auto& children = object.children;
                // A destroyed subtree goes whole; a child added during its
                // goodbye hooks is freed with it.
                children.erase(std::remove_if(children.begin(), children.end(),
                                              [](const auto& child) { return child->destroyed; }),
                               children.end());
                for (const auto& child : children) Run(*child);
            }
        };
        Freer::Run(*root);
    }
    Logger::Error("[Scene] Destruction kept creating more destruction; the rest waits for the next frame.");
}

void Scene::SetPaused(bool value) {
    // Setting the same value again calls no hooks.
    if (paused == value) return;
    paused = value;
    ForEachLive([value](Component* component) {
        if (!component->IsActiveAndEnabled()) return;
        Guarded(component, "OnApplicationPause",
                [component, value] { component->OnApplicationPause(value); });
    });
}

void Scene::Quit() {
    quitRequested = true;
    if (quitRan) return;
    // Set before the hooks, so a hook that calls Quit again does not start a second walk.
    quitRan = true;
    ForEachLive([](Component* component) {
        if (!component->IsActiveAndEnabled()) return;
        Guarded(component, "OnApplicationQuit", [component] { component->OnApplicationQuit(); });
    });
}

}  // namespace engine
