#pragma once
// A tap target: a press that goes down and comes up inside it is a click.
// While pressed it shrinks a little; when not interactable it fades and
// ignores the pointer.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    SceneHook<> onClick;
    SceneHook<> onPointerDown;
    SceneHook<> onPointerUp;
    bool interactable = true;
    float pressedScale = 0.95f;
    float disabledAlpha = 0.4f;
    // Played through the audio service when the finger goes down, as a
    // phone's keys answer the touch; empty for a silent button.
    std::string clickSound = "Button";

    bool IsPressed() const { return pressed; }
    // Its own switch and every canvas group above it.
    bool IsInteractable() const;
    // The scale the layout applies on top of the object's own (press feedback).
    float VisualScale() const { return visualScale; }
    float VisualAlpha() const { return interactable ? 1.0f : disabledAlpha; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    bool pressed = false;
    float visualScale = 1.0f;
};

}  // namespace engine
