#include "engine/ui/Label.h"

#include <algorithm>
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/ui/TextLayout.h"

namespace engine {

TextStyle Label::Style(float size) const {
    TextStyle style;
    style.fontSize = size;
    style.bold = bold;
    style.color = color;
    style.horizontal = horizontal;
    style.vertical = vertical;
    style.wrap = wrap;
    style.richText = richText;
    style.lineSpacing = lineSpacing;
    return style;
}

Vec2 Label::PreferredSize(float maxWidth) const {
    return SizeAt(fontSize, maxWidth);
}

Vec2 Label::SizeAt(float size, float maxWidth) const {
    IFontMetrics& metrics = IFontMetrics::Current();
    const auto layout =
        TextLayout::Build(text, size, bold, color, richText, wrap ? maxWidth : 0.0f, lineSpacing, metrics);
    return layout.size;
}

float Label::FittedFontSize(Vec2 box) const {
    if (!shrinkToFit) return fontSize;
    float size = fontSize;
    const float floor = std::min(minFontSize, fontSize);
    while (size > floor) {
        const Vec2 need = SizeAt(size, box.x);
        if (need.x <= box.x + 0.5f && need.y <= box.y + 0.5f) break;
        size = std::max(floor, size - 2.0f);
    }
    return size;
}

void Label::Draw(IRenderer& renderer, const DrawContext& context) {
    if (text.empty() || color.a <= 0.0f) return;
    const float scale = context.scale.y;
    const Vec2 unscaledBox{context.rect.width / std::max(context.scale.x, 1e-4f),
                           context.rect.height / std::max(scale, 1e-4f)};
    const float size = FittedFontSize(unscaledBox) * scale;
    renderer.DrawText(text, context.rect, Style(size));
}

void Label::HashState(std::uint64_t& hash) const {
    Graphic::HashState(hash);
    HashMix(hash, static_cast<std::uint64_t>(std::hash<std::string>{}(text)));
    HashMix(hash, fontSize);
    HashMix(hash,
            static_cast<std::uint64_t>((bold ? 1 : 0) | (wrap ? 2 : 0) | (richText ? 4 : 0) |
                                       static_cast<int>(horizontal) << 3 | static_cast<int>(vertical) << 5));
    HashMix(hash, lineSpacing);
}

}  // namespace engine
