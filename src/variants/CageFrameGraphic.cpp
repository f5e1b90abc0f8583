#include "variants/CageFrameGraphic.h"

#include "engine/ui/IRenderer.h"

void CageFrameGraphic::Draw(engine::IRenderer& renderer, const engine::DrawContext& context) {
    if (dashes.empty() || referenceSize <= 0.0f) return;
    const float sx = context.rect.width / referenceSize;
    const float sy = context.rect.height / referenceSize;
    const engine::Color tint = CurrentColor();
    for (const engine::Rect& dash : dashes)
        renderer.FillRect({context.rect.x + dash.x * sx, context.rect.y + dash.y * sy, dash.width * sx, dash.height * sy},
                          tint, std::min(dash.width * sx, dash.height * sy) * 0.5f);
}

engine::Color CageFrameGraphic::CurrentColor() const {
    IVariable<engine::Color>* holder = selected ? selectedColor : normalColor;
    return holder ? holder->GetValue() : color;
}

void CageFrameGraphic::HashState(std::uint64_t& hash) const {
    Graphic::HashState(hash);
    HashMix(hash, static_cast<std::uint64_t>(dashes.size()));
    HashMix(hash, static_cast<std::uint64_t>(selected));
    HashMix(hash, CurrentColor());
    for (const engine::Rect& dash : dashes) {
        HashMix(hash, dash.x);
        HashMix(hash, dash.y);
    }
}
