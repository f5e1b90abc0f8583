/*
 * Turns pointer events into hooks and a press flag, which Update eases into the visual scale frame
 * by frame.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/platform/AudioService.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {
// Time for the press feedback to settle about two thirds of the way.
constexpr float PRESS_RESPONSE = 0.04f;
}  // namespace

bool Button::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // Starts at the button's own object; a nearer group that ignores its parents ends the walk
    // before theirs count.
    for (const SceneObject* at = &Object(); at; at = at->Parent()) {
        const auto* group = at->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed = true;
    if (!clickSound.empty()) AudioService::Get().PlayClip(clickSound);
    onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData&) {
    // Interactability is not checked here, so a press still gets its release after interactable is
    // cleared.
    const bool wasPressed = pressed;
    pressed = false;
    if (wasPressed) onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::Update(float deltaTime) {
    const float target = pressed && interactable ? pressedScale : 1.0f;
    if (visualScale == target) return;
    // Exponential easing keeps the speed independent of frame rate: a 0.04 s frame covers 63% of
    // the remaining distance.
    const float step = 1.0f - std::exp(-deltaTime / PRESS_RESPONSE);
    visualScale += (target - visualScale) * step;
    // Snapping ends the approach and lets the early return above take over.
    if (std::fabs(visualScale - target) < 0.002f) visualScale = target;
}

void Button::OnDisable() {
    pressed = false;
    visualScale = 1.0f;
}

}  // namespace engine
