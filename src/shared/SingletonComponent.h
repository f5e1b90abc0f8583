#pragma once
// The one-instance component base: `class Foo : public SingletonComponent<Foo>`.
// Awake registers the component (a derived Awake must call this one); the
// instance is forgotten when it is destroyed, so a later scene finds its own.
#include "engine/core/Component.h"
#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "shared/TypeNames.h"

template <class T>
class SingletonComponent : public engine::Component {
public:
    // The registered instance; when none is set, the first active component
    // of type T in the current scene. Nullptr (with a warning) when there is none.
    static T* Instance() {
        if (!instance) {
            if (T* found = FindInScene()) Remember(found);
        }
        if (!instance)
            engine::Logger::Warning("[SingletonComponent] Returning null instance for component of type ",
                                    ReadableTypeName(typeid(T)), ".");
        return instance;
    }

    static bool Exists() { return instance != nullptr; }

    // False, with a warning, when another component already is the instance.
    bool SetInstance() {
        if (instance && owner != this) {
            engine::Logger::Warning("[SingletonComponent] Instance already set for type ",
                                    ReadableTypeName(typeid(T)));
            return false;
        }
        Remember(static_cast<T*>(this));
        return true;
    }

    void Awake() override { SetInstance(); }
    void OnDestroy() override { Forget(); }

protected:
    SingletonComponent() = default;
    ~SingletonComponent() override { Forget(); }

    // The instance or the scene's component, without a warning when none.
    static T* InstanceOrNull() {
        if (!instance) {
            if (T* found = FindInScene()) Remember(found);
        }
        return instance;
    }

private:
    static T* FindInScene() {
        engine::Scene* scene = engine::Scene::Current();
        return scene ? scene->FindComponent<T>() : nullptr;
    }
    static void Remember(T* component) {
        instance = component;
        owner = static_cast<const SingletonComponent*>(component);
    }
    void Forget() {
        if (owner == this) {
            instance = nullptr;
            owner = nullptr;
        }
    }

    static inline T* instance = nullptr;
    // The same object seen as this base, so the destructor can compare it
    // without converting a half-destroyed T.
    static inline const SingletonComponent* owner = nullptr;
};
