#pragma once
// Reuses scene objects instead of creating and destroying them. Every pool
// serves copies of one template; since scene objects cannot be cloned, the
// template is a builder that fills a fresh object with its components.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

class PoolsSceneBehaviour : public engine::Component {
public:
    using TemplateBuilder = std::function<void(engine::SceneObject&)>;

    bool cancelSetParent = false;
    int numPoolsStart = 1;
    // Builds one copy of the template into an empty object.
    TemplateBuilder templateBuilder;
    std::string templateName = "pooled";
    engine::Vec2 templateScale{1.0f, 1.0f};
    // Parent of the free objects; the pool's own object when not set.
    engine::SceneObject* poolContainer = nullptr;
    bool showLogger = false;

    void Start() override;

    // A free object, activated; a new copy when every object is in use.
    engine::SceneObject& GetSceneNodePool();
    engine::SceneObject& GetObjectPool(engine::SceneObject& parent);
    template <class T>
    T* GetObjectPool() {
        return GetSceneNodePool().GetComponent<T>();
    }
    template <class T>
    T* GetObjectPool(engine::SceneObject& parent) {
        return GetObjectPool(parent).GetComponent<T>();
    }

    void ReturnObjectToPool(engine::SceneObject& object);
    void ReturnAllObjectsToPool();

    const std::vector<engine::SceneObject*>& ObjectsPool() const { return objectsPool; }
    std::size_t CountInUse() const;

private:
    void WarmUp();
    bool warmedUp = false;
    engine::SceneObject& Container();
    engine::SceneObject& CreateCopy();
    static bool IsFree(const engine::SceneObject& object);

    std::vector<engine::SceneObject*> objectsPool;
};
