/*
 * Connects a graphic to a theme colour: it is painted at once, and a UIGraphicChangeColorFromTheme
 * component on its object is given the same holder for later changes. If no holder is found for
 * the path, the graphic is left as it was.
 */
#include "board/BoardTheme.h"

#include <string_view>
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

#include "ui/ThemeColors.h"
#include "ui/UIGraphicChangeColorFromTheme.h"

void BoardTheme::Tint(engine::Graphic& graphic, const char* colorPath) {
    auto* holder = Holder(colorPath);
    if (!holder) return;
    // The holder's colour would overwrite the graphic's own transparency, so alpha is put back
    // after it.
    const float alpha = graphic.color.a;
    graphic.color = holder->GetValue();
    graphic.color.a = alpha;
    UIGraphicChangeColorFromTheme* existing = nullptr;
    for (const auto& component : graphic.Object().Components())
        if (auto* themedOne = dynamic_cast<UIGraphicChangeColorFromTheme*>(component.get());
            themedOne && themedOne->graphic == &graphic)
            existing = themedOne;
    // Tinting the same graphic again redirects its component instead of adding a second one that
    // would compete for the colour.
    auto& themed = existing ? *existing : graphic.Object().AddComponent<UIGraphicChangeColorFromTheme>();
    themed.graphic = &graphic;
    themed.getColorFromTheme = holder;
    themed.useAlphaOfGraphic = alpha < 1.0f;
}

IVariable<engine::Color>* BoardTheme::Holder(const char* colorPath) {
    std::string_view role(colorPath);
    const std::string_view prefix(ThemeColors::PATH_PREFIX);
    if (role.substr(0, prefix.size()) == prefix) role.remove_prefix(prefix.size());
    return ThemeColors::Get(role);
}
