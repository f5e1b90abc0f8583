/*
 * Flips a stored bool on a tap; the look is derived from storage, not set by the tap.
 */
#include "ui/SettingToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/ThemeColors.h"

void SettingToggle::OnPointerClick(const engine::PointerEventData&) {
    if (setting) setting->Save(!setting->GetValue());
}

void SettingToggle::LateUpdate(float) {
    const bool on = IsOn();
    if (track) track->color = ThemeColors::Current(on ? ThemeColors::ACCENT : ThemeColors::TOGGLE_OFF);
    // A travel of 60 puts the knob at +30 or -30.
    if (knob) knob->Layout().anchoredPosition.x = on ? knobTravel * 0.5f : -knobTravel * 0.5f;
}
