#pragma once
// Owns the object tree and runs one frame at a time. Never changes a list
// while it is being walked: objects and components added during a frame join
// the next walk, destruction happens at the end of the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class RoutineScheduler;

class Scene {
public:
    static constexpr float FIXED_STEP = 0.02f;

    Scene();
    // Disables and destroys every object (OnDisable, OnDestroy).
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene being run; set while a Scene exists (the last one created).
    static Scene* Current();

    // The root spans the reference canvas; every object is below it.
    SceneObject& Root() { return *root; }
    SceneObject& CreateObject(std::string name) { return root->AddChild(std::move(name)); }
    SceneObject* Find(std::string_view path) { return root->Find(path); }

    // One frame: Start for new components, fixed steps for the elapsed time,
    // Update, routines, LateUpdate, end-of-frame routines, deferred destruction.
    void Tick(float deltaTime);
    void SetPaused(bool paused);  // OnApplicationPause(paused) on every active component
    void Quit();                  // OnApplicationQuit on every active component, once

    bool IsPaused() const { return paused; }
    bool HasQuit() const { return quitRan; }
    bool QuitRequested() const { return quitRequested; }
    void RequestQuit() { quitRequested = true; }

    float Time() const { return time; }  // game time in seconds since the scene started
    float DeltaTime() const { return deltaTime; }
    std::uint64_t FrameCount() const { return frameCount; }

    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        return root->GetComponentInChildren<T>(includeInactive);
    }

    RoutineScheduler& Routines() { return *routines; }

private:
    friend class SceneObject;
    friend class Component;
    template <class Hook>
    void ForEachLive(Hook&& hook);
    void CollectComponents(SceneObject& object, std::vector<Component*>& out) const;
    void DestroyPending();
    void FixedStep();
    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<SceneObject> root;
    std::vector<SceneObject*> pendingDestroyObjects;
    std::vector<Component*> pendingDestroyComponents;
    float time = 0.0f;
    float deltaTime = 0.0f;
    float fixedAccumulator = 0.0f;
    std::uint64_t frameCount = 0;
    bool paused = false;
    bool quitRequested = false;
    bool quitRan = false;
    bool ticking = false;
};

}  // namespace engine
