#pragma once
// An on/off switch bound to a persisted bool setting: a tap stores the other
// value; the track and knob follow the stored value and the theme.
#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"
#include "shared/ISaveAndLoadData.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

class SettingToggle : public engine::Component, public engine::IPointerClickHandler {
public:
    ISaveAndLoadData<bool>* setting = nullptr;
    engine::Image* track = nullptr;
    engine::SceneObject* knob = nullptr;
    float knobTravel = 56.0f;

    void OnPointerClick(const engine::PointerEventData& event) override;
    // Follows the stored value every frame: a script or another screen may
    // change it, and an unchanged look draws no new frame.
    void LateUpdate(float deltaTime) override;
    bool IsOn() const { return setting && setting->GetValue(); }
};
