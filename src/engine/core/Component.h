#pragma once
// Base of everything that lives on a scene object. The hooks run on the main
// thread in this order: Awake (created) -> OnEnable -> Start (before the first
// Update) -> Update / FixedUpdate every frame -> OnDisable -> OnDestroy.
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Scene;

class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *owner; }
    Scene& GetScene() const;

    bool Enabled() const { return enabled; }
    // Disabling stops every routine hosted here and runs OnDisable.
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Starts a routine hosted by this component. A routine started while the
    // host is not active and enabled is dropped (returns 0).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    std::size_t RunningRoutines() const;

    // Deferred to the end of the frame.
    void Destroy();

    // Hooks the scene calls; public so tests and the engine can reach them
    // through the base, but game code overrides rather than calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void FixedUpdate(float /*fixedDeltaTime*/) {}
    virtual void LateUpdate(float /*deltaTime*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledHookRan = false;  // OnEnable ran without a matching OnDisable
    bool destroyed = false;
    bool destroyHookRan = false;
};

}  // namespace engine
