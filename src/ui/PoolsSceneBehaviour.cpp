#include "ui/PoolsSceneBehaviour.h"

#include <algorithm>

#include "engine/core/Logger.h"

namespace {
constexpr const char* LOG_GREEN = "<color=#00E673FF>";
constexpr const char* LOG_END = "</color>";
}  // namespace

void PoolsSceneBehaviour::Start() {
    WarmUp();
}

// Runs once, at the pool's start or at its first use if that comes sooner:
// a warm-up after objects were handed out would take them back.
void PoolsSceneBehaviour::WarmUp() {
    if (warmedUp) return;
    warmedUp = true;
    for (int i = 0; i < numPoolsStart; ++i) GetSceneNodePool();
    ReturnAllObjectsToPool();
}

// An object counts as free only when it was itself switched off by the pool:
// an object in use under an inactive screen is not active in the scene either,
// and handing it out again would give it two owners.
bool PoolsSceneBehaviour::IsFree(const engine::SceneObject& object) {
    return !object.ActiveSelf();
}

engine::SceneObject& PoolsSceneBehaviour::Container() {
    return poolContainer ? *poolContainer : Object();
}

engine::SceneObject& PoolsSceneBehaviour::CreateCopy() {
    engine::SceneObject& copy = Container().AddChild(templateName);
    copy.Layout().scale = templateScale;
    if (templateBuilder) templateBuilder(copy);
    objectsPool.push_back(&copy);
    return copy;
}

engine::SceneObject& PoolsSceneBehaviour::GetSceneNodePool() {
    WarmUp();
    auto found = std::find_if(objectsPool.begin(), objectsPool.end(),
                              [](const engine::SceneObject* object) { return IsFree(*object); });
    engine::SceneObject& object = found != objectsPool.end() ? **found : CreateCopy();
    object.SetActive(true);
    if (showLogger) engine::Logger::Info(LOG_GREEN, "[GetObjectPool] ", Object().Name(), LOG_END);
    return object;
}

engine::SceneObject& PoolsSceneBehaviour::GetObjectPool(engine::SceneObject& parent) {
    engine::SceneObject& object = GetSceneNodePool();
    if (object.Parent() != &parent) object.SetParent(parent);
    if (showLogger)
        engine::Logger::Info(LOG_GREEN, "[GetObjectPool] Has Set Parent ", Object().Name(), LOG_END);
    return object;
}

void PoolsSceneBehaviour::ReturnObjectToPool(engine::SceneObject& object) {
    if (!cancelSetParent && object.Parent() != &Container()) object.SetParent(Container());
    object.SetActive(false);
    if (showLogger) engine::Logger::Info("[ReturnObjectToPool] : ", object.Name());
}

void PoolsSceneBehaviour::ReturnAllObjectsToPool() {
    for (engine::SceneObject* object : objectsPool) {
        if (!cancelSetParent && object->Parent() != &Container()) object->SetParent(Container());
        object->Layout().scale = templateScale;
        object->SetActive(false);
        if (showLogger) engine::Logger::Info("[ReturnAllObjectsToPool] : ", object->Name());
    }
}

std::size_t PoolsSceneBehaviour::CountInUse() const {
    return static_cast<std::size_t>(std::count_if(objectsPool.begin(), objectsPool.end(),
                                                  [](const engine::SceneObject* o) { return !IsFree(*o); }));
}
