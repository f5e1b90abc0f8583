/*
 * Keeps the object tree, its active state and the component hooks in step. SetActive and SetParent
 * compare activity in the hierarchy before and after the change, and run the activation or
 * deactivation pass only when it differs. Those passes walk copies of the lists, because a hook
 * may add objects or components while they run. Destruction here only sets flags and queues
 * pointers with the scene; nothing is freed at that point.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Logger.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// The copy holds plain pointers, so a hook that grows the list cannot invalidate the loop. Items
// added during the walk are not in it.
template <class T>
std::vector<T*> Snapshot(const std::vector<std::unique_ptr<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const auto& item : list) out.push_back(item.get());
    return out;
}

}  // namespace

SceneObject::SceneObject(Scene& owningScene, std::string objectName, SceneObject* parentObject)
    : scene(&owningScene), name(std::move(objectName)), parent(parentObject) {}

SceneObject::~SceneObject() {
    // Children first, so that a parent's components outlive their children's.
    children.clear();
    components.clear();
}

// Nothing is cached: one inactive ancestor anywhere up to the root makes the answer false.
bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* object = this; object != nullptr; object = object->parent)
        if (!object->activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    // Must be read before the flag changes. Switching on a child of an inactive parent gives false
    // before and after, so no hook runs; the child's hooks wait until the parent's own activation
    // reaches it.
    const bool wasActive = ActiveInHierarchy();
    activeSelf = value;
    const bool nowActive = ActiveInHierarchy();
    if (wasActive == nowActive || destroyed) return;
    if (nowActive)
        RunActivation();
    else
        RunDeactivation();
}

void SceneObject::RunActivation() {
    // Every step checks the live state: a hook may switch things off again.
    for (Component* component : Snapshot(components)) {
        if (component->destroyed || !ActiveInHierarchy()) continue;
        if (!component->awoken) {
            // Set before the call, so that an activation triggered from inside Awake does not run
            // Awake a second time.
            component->awoken = true;
            component->Awake();
        }
        // Tested after Awake, which may have disabled the component or already caused its OnEnable
        // through a nested activation.
        if (component->enabled && !component->enabledHookRan && component->IsActiveAndEnabled()) {
            component->enabledHookRan = true;
            component->OnEnable();
        }
    }
    for (SceneObject* child : Snapshot(children))
        if (child->activeSelf && !child->destroyed && child->ActiveInHierarchy()) child->RunActivation();
}

void SceneObject::RunDeactivation() {
    for (Component* component : Snapshot(components)) {
        // OnDisable pairs with an OnEnable that ran. The second test skips the rest once a hook
        // has made the object active again.
        if (!component->enabledHookRan || ActiveInHierarchy()) continue;
        component->StopAllRoutines();
        // Cleared before the hook, so a nested pass cannot repeat OnDisable and a later activation
        // can run OnEnable again.
        component->enabledHookRan = false;
        component->OnDisable();
    }
    // A child whose own flag is off was inactive already, so nothing changed for its subtree.
    for (SceneObject* child : Snapshot(children))
        if (child->activeSelf && !child->ActiveInHierarchy()) child->RunDeactivation();
}

SceneObject* SceneObject::Child(std::size_t index) const {
    return index < children.size() ? children[index].get() : nullptr;
}

SceneObject& SceneObject::AddChild(std::string childName) {
    children.push_back(std::make_unique<SceneObject>(*scene, std::move(childName), this));
    SceneObject& child = *children.back();
    // Not queued by itself: the destroyed parent owns it and takes it along.
    if (destroyed) child.MarkDestroyed();
    return child;
}

bool SceneObject::IsAncestorOf(const SceneObject& other) const {
    for (const SceneObject* object = other.parent; object != nullptr; object = object->parent)
        if (object == this) return true;
    return false;
}

void SceneObject::SetParent(SceneObject& newParent) {
    if (parent == nullptr) {
        Logger::Error("[SceneObject] The scene root cannot be moved.");
        return;
    }
    // Such a move would cut the subtree off from the root in a cycle, and the walks up the parent
    // chain would never end.
    if (&newParent == this || IsAncestorOf(newParent)) {
        Logger::Error("[SceneObject] Cannot move ", Path(), " below itself.");
        return;
    }
    if (&newParent.GetScene() != scene) {
        Logger::Error("[SceneObject] Cannot move ", Path(), " to another scene.");
        return;
    }
    const bool wasActive = ActiveInHierarchy();
    auto& siblings = parent->children;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Ownership is taken out first; erasing the entry while it still held the pointer would delete
    // this object. Under the same parent the object just goes last: A in [A, B, C] gives [B, C,
    // A].
    std::unique_ptr<SceneObject> self = std::move(*found);
    siblings.erase(found);
    newParent.children.push_back(std::move(self));
    parent = &newParent;
    // Joining a destroyed parent marks the whole subtree, and the return below then skips the
    // hooks.
    if (newParent.destroyed && !destroyed) MarkDestroyed();
    const bool nowActive = ActiveInHierarchy();
    if (wasActive == nowActive || destroyed) return;
    if (nowActive)
        RunActivation();
    else
        RunDeactivation();
}

std::size_t SceneObject::SiblingIndex() const {
    if (parent == nullptr) return 0;
    const auto& siblings = parent->children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    if (parent == nullptr) return;
    auto& siblings = parent->children;
    const std::size_t from = SiblingIndex();
    // The index is the final position, counted after removal, and is clamped to the last slot. In
    // [A, B, C, D], moving A to 2 first leaves [B, C, D] and then gives [B, C, A, D].
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from == to) return;
    std::unique_ptr<SceneObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
}

void SceneObject::SetAsLastSibling() {
    if (parent != nullptr) SetSiblingIndex(parent->children.size() - 1);
}

SceneObject* SceneObject::Find(std::string_view path) {
    SceneObject* current = this;
    // Empty parts are skipped, so "a//b" equals "a/b" and an empty path returns this object. There
    // is no backtracking: if the first "a" has no "b", a second "a" is not tried.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        SceneObject* next = nullptr;
        for (const auto& child : current->children)
            if (!child->destroyed && child->name == part) {
                next = child.get();
                break;
            }
        if (next == nullptr) return nullptr;
        current = next;
    }
    return current;
}

std::string SceneObject::Path() const {
    std::vector<const std::string*> names;
    // The root's name is left out, so the root itself yields an empty string. Names are gathered
    // upwards and joined in reverse.
    for (const SceneObject* object = this; object != nullptr && object->parent != nullptr;
         object = object->parent)
        names.push_back(&object->name);
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += **it;
    }
    return out;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* added = component.get();
    added->owner = this;
    components.push_back(std::move(component));
    // A component added to a destroyed object never wakes here; it goes straight to the scene's
    // queue.
    if (destroyed) {
        added->destroyed = true;
        scene->pendingDestroyComponents.push_back(added);
        return;
    }
    // Created on an active object: Awake and OnEnable at once. Otherwise
    // they wait for the first activation.
    if (!ActiveInHierarchy()) return;
    added->awoken = true;
    added->Awake();
    if (added->enabled && !added->enabledHookRan && added->IsActiveAndEnabled()) {
        added->enabledHookRan = true;
        added->OnEnable();
    }
}

// Flags the subtree and stops its routines without running OnDisable or OnDestroy. The objects
// stay in their lists for now, which is why lookups test the flag.
void SceneObject::MarkDestroyed() {
    destroyed = true;
    for (Component* component : Snapshot(components)) {
        if (!component->destroyed) {
            component->destroyed = true;
            component->StopAllRoutines();
        }
    }
    for (SceneObject* child : Snapshot(children))
        if (!child->destroyed) child->MarkDestroyed();
}

void SceneObject::Destroy() {
    if (parent == nullptr) {
        Logger::Error("[SceneObject] The scene root cannot be destroyed.");
        return;
    }
    // A repeated call, or one on a descendant already marked with its parent, ends here and adds
    // no further queue entry.
    if (destroyed) return;
    MarkDestroyed();
    scene->pendingDestroyObjects.push_back(this);
}

}  // namespace engine
