/*
 * Steps a stored int within a range, and refreshes the label and button states from it in
 * LateUpdate.
 */
#include "ui/SettingStepper.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

int SettingStepper::ShownValue() const {
    const int stored = setting ? setting->GetValue() : minValue;
    return std::clamp(stored, minValue, maxValue);
}

void SettingStepper::Step(int delta) {
    if (!setting) return;
    // Steps from the clamped value: with 12 stored and range 1 to 9, minus saves 8 and plus saves
    // 9.
    const int next = std::clamp(ShownValue() + delta, minValue, maxValue);
    if (next != setting->GetValue()) setting->Save(next);
}

void SettingStepper::LateUpdate(float) {
    const int shown = ShownValue();
    if (valueLabel) valueLabel->text = std::to_string(shown);
    if (minusButton) minusButton->interactable = shown > minValue;
    if (plusButton) plusButton->interactable = shown < maxValue;
}
