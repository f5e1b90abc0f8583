#pragma once
// What the toolkit draws with. Every rectangle is in canvas (reference)
// pixels; the renderer maps them to the window through its CanvasMapping and
// rasterises sprites and text at the size they really take on screen.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/CanvasMapping.h"
#include "engine/ui/IFontMetrics.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float fontSize = 42.0f;  // reference pixels
    bool bold = false;
    Color color;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;          // wrap at the rectangle's width
    bool richText = true;      // read <color>, <b> and <sprite> markup
    float lineSpacing = 1.0f;  // multiple of the font's line height
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct FillSpec {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1.0f;  // 0..1
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial: 0 top, 1 right, 2 bottom, 3 left.
    int origin = 0;
    bool clockwise = true;  // radial only
};

class IRenderer : public IFontMetrics {
public:
    ~IRenderer() override = default;

    virtual void SetMapping(const CanvasMapping& mapping) = 0;
    virtual const CanvasMapping& Mapping() const = 0;
    virtual Vec2 OutputSize() const = 0;  // pixels

    // The whole output, letterbox bars included.
    virtual void Clear(Color color) = 0;

    virtual void FillRect(const Rect& rect, Color color, float cornerRadius = 0.0f,
                          float rotation = 0.0f) = 0;
    virtual void OutlineRect(const Rect& rect, Color color, float width, float cornerRadius = 0.0f) = 0;
    // A sprite by resource path ("Icons/undo.svg", "Pictures/x.png"), tinted
    // by multiplying its colours, stretched to the rectangle (keep the aspect
    // by passing a fitted rectangle). False when the sprite cannot be loaded.
    virtual bool DrawSprite(const std::string& path, const Rect& rect, Color tint, float rotation = 0.0f) = 0;
    // Part of a sprite (or of a plain rectangle when path is empty).
    virtual bool DrawFilled(const std::string& path, const Rect& rect, Color tint, const FillSpec& fill) = 0;
    // The sprite's own size in its file's units (SVG view box, PNG pixels).
    virtual Vec2 SpriteSize(const std::string& path) = 0;

    virtual void DrawText(std::string_view text, const Rect& rect, const TextStyle& style) = 0;
    // Size of the text in reference pixels, wrapped at maxWidth when > 0.
    virtual Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) = 0;

    // Clipping rectangles nest: each push intersects with the one before.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
    // Group opacity nests by multiplying.
    virtual void PushOpacity(float alpha) = 0;
    virtual void PopOpacity() = 0;
};

}  // namespace engine
