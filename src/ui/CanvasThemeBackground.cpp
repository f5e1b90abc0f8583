/*
 * Reads the theme colour again each LateUpdate, so a theme change needs no event.
 */
#include "ui/CanvasThemeBackground.h"

#include "engine/ui/UiRoot.h"
#include "ui/ThemeColors.h"

void CanvasThemeBackground::LateUpdate(float) {
    if (engine::UiRoot* root = engine::UiRoot::Of(Object()))
        root->clearColor = ThemeColors::Current(ThemeColors::BACKGROUND);
}
