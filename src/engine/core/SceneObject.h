#pragma once
// A node of the scene: a name, an active flag, a parent, owned children, a
// layout rectangle and owned components. Objects are created through their
// parent (or the Scene) and destroyed at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Scene;

class SceneObject {
public:
    SceneObject(Scene& scene, std::string name, SceneObject* parent);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    // Runs OnEnable / OnDisable on the components of the subtree whose
    // effective activity changes; deactivating stops their routines.
    void SetActive(bool value);

    SceneObject* Parent() const { return parent; }
    Scene& GetScene() const { return *scene; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    std::size_t ChildCount() const { return children.size(); }
    SceneObject* Child(std::size_t index) const;
    // Creates a child at the end of the list (drawn last, on top).
    SceneObject& AddChild(std::string childName);
    // Moves this object under another parent (kept alive), at the end of its list.
    void SetParent(SceneObject& newParent);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();

    // "a/b/c" by names below this object; the first match at each level.
    SceneObject* Find(std::string_view path);
    // Names from the scene root's children down to this object, joined by "/".
    std::string Path() const;

    RectTransform& Layout() { return layout; }
    const RectTransform& Layout() const { return layout; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* found = dynamic_cast<T*>(c.get()); found && !c->destroyed) return found;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* found = GetComponent<T>()) return found;
        for (const auto& child : children)
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : components)
            if (auto* found = dynamic_cast<T*>(c.get()); found && !c->destroyed) out.push_back(found);
        for (const auto& child : children) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Deferred to the end of the frame; the subtree goes with it.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);
    // Hooks for a subtree whose activity in the hierarchy just changed.
    void RunActivation();
    void RunDeactivation();
    void MarkDestroyed();
    bool IsAncestorOf(const SceneObject& other) const;

    Scene* scene;
    std::string name;
    SceneObject* parent;
    bool activeSelf = true;
    bool destroyed = false;
    RectTransform layout;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace engine
