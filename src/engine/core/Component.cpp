/*
 * Keeps a component's enabled flag, its hooks and its routines in step. Routines live in the
 * scene's scheduler, reached through the owner, so without an owner the routine calls do nothing.
 * Destroy only marks and queues the component.
 */
#include "engine/core/Component.h"

#include "engine/core/Logger.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() {
    // The normal path stopped and collected our routines long before; this
    // only makes sure that nothing can resume into a freed host.
    if (owner != nullptr) owner->GetScene().Routines().ForgetHost(this);
}

Scene& Component::GetScene() const {
    return owner->GetScene();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && owner != nullptr && owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (destroyed || owner == nullptr) return;
    if (value) {
        // On an inactive object only the flag changes; no hook runs here.
        if (!owner->ActiveInHierarchy()) return;
        if (!awoken) {
            awoken = true;
            Awake();
        }
        // Checked again because Awake may have disabled or destroyed this component.
        if (!enabledHookRan && IsActiveAndEnabled()) {
            enabledHookRan = true;
            OnEnable();
        }
    } else {
        // Routines stop first, so OnDisable starts with none of them running; it is skipped when
        // no OnEnable came before it.
        StopAllRoutines();
        if (enabledHookRan) {
            enabledHookRan = false;
            OnDisable();
        }
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    // Dropped without notice on an inactive host.
    if (!IsActiveAndEnabled()) return 0;
    return GetScene().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (owner != nullptr) GetScene().Routines().Stop(id);
}

void Component::StopAllRoutines() {
    if (owner != nullptr) GetScene().Routines().StopAll(this);
}

std::size_t Component::RunningRoutines() const {
    if (owner == nullptr) return 0;
    return owner->GetScene().Routines().Running(this);
}

void Component::Destroy() {
    if (destroyed || owner == nullptr) return;
    // Marked first: a second Destroy cannot queue the component twice, and StartRoutine refuses
    // new routines from here on.
    destroyed = true;
    StopAllRoutines();
    GetScene().pendingDestroyComponents.push_back(this);
}

}  // namespace engine
