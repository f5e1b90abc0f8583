/*
 * Maps the stored dashes from reference pixels to the cell's rectangle on screen and fills them in
 * one tint. Length and opacity both follow reveal and are worked out at draw time, so the stored
 * dashes keep their full size while an animation runs. HashState mixes in drawing state on top of
 * what the base class adds.
 */
#include "variants/CageFrameGraphic.h"

#include <algorithm>

#include "engine/ui/IRenderer.h"

void CageFrameGraphic::Draw(engine::IRenderer& renderer, const engine::DrawContext& context) {
    if (dashes.empty() || referenceSize <= 0.0f) return;
    const float sx = context.rect.width / referenceSize;
    const float sy = context.rect.height / referenceSize;
    if (reveal <= 0.0f) return;
    engine::Color tint = CurrentColor();
    tint.a *= std::min(reveal, 1.0f);
    for (const engine::Rect& full : dashes) {
        const engine::Rect dash = Grown(full);
        renderer.FillRect({context.rect.x + dash.x * sx, context.rect.y + dash.y * sy, dash.width * sx, dash.height * sy},
                          tint, std::min(dash.width * sx, dash.height * sy) * 0.5f);
    }
}

// A dash at `reveal` of its length along the line, about its centre.
engine::Rect CageFrameGraphic::Grown(const engine::Rect& dash) const {
    if (reveal >= 1.0f) return dash;
    engine::Rect grown = dash;
    if (dash.width >= dash.height) {
        // The centre stays put while the length shrinks: x 10 and width 8 at reveal 0.5 become x
        // 12 and width 4.
        grown.width = dash.width * reveal;
        grown.x = dash.x + (dash.width - grown.width) * 0.5f;
    } else {
        grown.height = dash.height * reveal;
        grown.y = dash.y + (dash.height - grown.height) * 0.5f;
    }
    return grown;
}

engine::Color CageFrameGraphic::CurrentColor() const {
    // Without a holder for the present state the graphic's own color is used.
    IVariable<engine::Color>* holder = selected ? selectedColor : normalColor;
    return holder ? holder->GetValue() : color;
}

void CageFrameGraphic::HashState(std::uint64_t& hash) const {
    Graphic::HashState(hash);
    HashMix(hash, static_cast<std::uint64_t>(dashes.size()));
    HashMix(hash, static_cast<std::uint64_t>(selected));
    HashMix(hash, reveal);
    // The resolved colour goes in, not the holder, so a new value in the same holder changes the
    // hash.
    HashMix(hash, CurrentColor());
    for (const engine::Rect& dash : dashes) {
        HashMix(hash, dash.x);
        HashMix(hash, dash.y);
    }
}
