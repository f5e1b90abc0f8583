/*
 * Turns an image's fields into a single renderer call: a partial fill, an outline, a solid
 * rectangle or a whole sprite. Draw chooses by type first and then by whether a sprite is set,
 * with FitAspect shrinking the target when the sprite keeps its shape. HashState adds image fields
 * to the base Graphic hash.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <functional>

namespace engine {

namespace {

Rect FitAspect(const Rect& box, Vec2 natural) {
    if (natural.x <= 0.0f || natural.y <= 0.0f) return box;
    // The smaller ratio makes both sides fit: a 50x50 sprite in a 200x100 box scales by min(4, 2)
    // = 2 and lands 50 in from the left.
    const float scale = std::min(box.width / natural.x, box.height / natural.y);
    const float w = natural.x * scale;
    const float h = natural.y * scale;
    return {box.x + (box.width - w) * 0.5f, box.y + (box.height - h) * 0.5f, w, h};
}

}  // namespace

void Image::Draw(IRenderer& renderer, const DrawContext& context) {
    if (color.a <= 0.0f) return;
    const float radiusScale = std::min(context.scale.x, context.scale.y);
    if (type == ImageType::Filled) {
        const FillSpec fill{fillMethod, std::clamp(fillAmount, 0.0f, 1.0f), fillOrigin, fillClockwise};
        if (fill.amount <= 0.0f) return;
        Rect rect = context.rect;
        if (!sprite.empty() && preserveAspect) rect = FitAspect(rect, renderer.SpriteSize(sprite));
        renderer.DrawFilled(sprite, rect, color, fill);
        return;
    }
    if (sprite.empty()) {
        if (outlineWidth > 0.0f)
            renderer.OutlineRect(context.rect, color, outlineWidth * radiusScale, cornerRadius * radiusScale);
        else
            renderer.FillRect(context.rect, color, cornerRadius * radiusScale, context.rotation);
        return;
    }
    Rect rect = context.rect;
    if (preserveAspect) rect = FitAspect(rect, renderer.SpriteSize(sprite));
    renderer.DrawSprite(sprite, rect, color, context.rotation);
}

void Image::HashState(std::uint64_t& hash) const {
    Graphic::HashState(hash);
    HashMix(hash, static_cast<std::uint64_t>(std::hash<std::string>{}(sprite)));
    // fillMethod stays below 7, so no two pairs of type and method give the same number.
    HashMix(hash, static_cast<std::uint64_t>(type) * 7 + static_cast<std::uint64_t>(fillMethod));
    HashMix(hash, fillAmount);
    HashMix(hash, static_cast<std::uint64_t>(fillOrigin * 2 + (fillClockwise ? 1 : 0)));
    HashMix(hash, cornerRadius);
    HashMix(hash, outlineWidth);
}

}  // namespace engine
