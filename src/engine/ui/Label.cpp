/*
 * Measures and draws one text, choosing a font size that fits its box. Draw removes the canvas
 * scale from the rectangle, lets FittedFontSize search in unscaled units, then scales the result
 * for the renderer. All measuring goes through SizeAt, so the fitting and the overflow warning
 * judge by the same layout.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <functional>

#include "engine/core/Logger.h"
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

bool Label::FitsAt(float size, Vec2 box) const {
    const Vec2 need = SizeAt(size, box.x);
    return need.x <= box.x + 0.5f && need.y <= box.y + 0.5f;
}

template <class Fits>
float Label::LargestSize(float floor, Fits fits) const {
    // Steps down by 2 and clamps the last step, so 42 with a floor of 35 tries 42, 40, 38 and 36,
    // then returns 35 untested. Callers that need a real fit must test the result again.
    float size = fontSize;
    while (size > floor) {
        if (fits(size)) break;
        size = std::max(floor, size - 2.0f);
    }
    return size;
}

float Label::FittedFontSize(Vec2 box) const {
    if (!shrinkToFit) return fontSize;
    // A minFontSize above fontSize must not enlarge the text, so the floor never exceeds fontSize.
    const float floor = std::min(minFontSize, fontSize);
    if (wrap && wrapLast) {
        auto onOneLine = [&](float size) {
            const Vec2 need = SizeAt(size, 0.0f);
            return need.x <= box.x + 0.5f && need.y <= box.y + 0.5f;
        };
        const float single = LargestSize(floor, onOneLine);
        // The search may have ended on the untested floor. If even that is too wide for one line,
        // the wrapped search starts over from fontSize.
        if (onOneLine(single)) return single;
    }
    return LargestSize(floor, [&](float size) { return FitsAt(size, box); });
}

void Label::WarnWhenOverflowing(float size, Vec2 box) {
    if (!shrinkToFit || box.x <= 0.0f || box.y <= 0.0f) return;
    std::uint64_t key = 0;
    HashMix(key, static_cast<std::uint64_t>(std::hash<std::string>{}(text)));
    HashMix(key, box.x);
    HashMix(key, box.y);
    HashMix(key, size);
    // Draw gets here each time, so an unchanged text, box and size skip the second layout and the
    // repeated log line.
    if (key == overflowChecked) return;
    overflowChecked = key;
    if (FitsAt(size, box)) return;
    Logger::Warning("Label ", Object().Path(), " overflows its ", box.x, "x", box.y, " box at ", size,
                    " px: ", text);
}

void Label::Draw(IRenderer& renderer, const DrawContext& context) {
    if (text.empty() || color.a <= 0.0f) return;
    const float scale = context.scale.y;
    // The lower bound avoids dividing by zero while an object is scaled to nothing.
    const Vec2 unscaledBox{context.rect.width / std::max(context.scale.x, 1e-4f),
                           context.rect.height / std::max(scale, 1e-4f)};
    const float fitted = FittedFontSize(unscaledBox);
    WarnWhenOverflowing(fitted, unscaledBox);
    renderer.DrawText(text, context.rect, Style(fitted * scale));
}

void Label::HashState(std::uint64_t& hash) const {
    Graphic::HashState(hash);
    HashMix(hash, static_cast<std::uint64_t>(std::hash<std::string>{}(text)));
    HashMix(hash, fontSize);
    // Each setting has its own bits: flags in 0 to 2, horizontal in 3 and 4, vertical in 5 and 6,
    // wrapLast in 7.
    HashMix(hash, static_cast<std::uint64_t>((bold ? 1 : 0) | (wrap ? 2 : 0) | (richText ? 4 : 0) |
                                             (wrapLast ? 128 : 0) | static_cast<int>(horizontal) << 3 |
                                             static_cast<int>(vertical) << 5));
    HashMix(hash, lineSpacing);
}

}  // namespace engine
