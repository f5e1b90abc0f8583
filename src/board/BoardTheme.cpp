#include "board/BoardTheme.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/UIGraphicChangeColorFromTheme.h"

void BoardTheme::Tint(engine::Graphic& graphic, const char* colorPath) {
    auto* holder = SearchDataFromResourcesFolder::Get<IVariable<engine::Color>>(colorPath);
    if (!holder) return;
    const float alpha = graphic.color.a;
    graphic.color = holder->GetValue();
    graphic.color.a = alpha;
    auto& themed = graphic.Object().AddComponent<UIGraphicChangeColorFromTheme>();
    themed.graphic = &graphic;
    themed.getColorFromTheme = holder;
    themed.useAlphaOfGraphic = alpha < 1.0f;
}
