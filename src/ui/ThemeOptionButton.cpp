/*
 * Stores the tapped theme index and redraws from it in LateUpdate, so options need no links to
 * each other.
 */
#include "ui/ThemeOptionButton.h"

#include "engine/ui/Image.h"
#include "ui/ThemeColors.h"

void ThemeOptionButton::OnPointerClick(const engine::PointerEventData&) {
    if (!currentTheme || IsChosen()) return;
    // Saved before the raise, so listeners that read the stored index already get the new one.
    currentTheme->Save(themeIndex);
    if (evtThemeIndexChange) evtThemeIndexChange->Raise(themeIndex);
}

void ThemeOptionButton::LateUpdate(float) {
    const bool chosen = IsChosen();
    if (frame) {
        frame->color = ThemeColors::Current(chosen ? ThemeColors::ACCENT : ThemeColors::DIVIDER);
        frame->outlineWidth = chosen ? 6.0f : 3.0f;
    }
    if (check) check->color = ThemeColors::Current(ThemeColors::ACCENT).WithAlpha(chosen ? 1.0f : 0.0f);
}
