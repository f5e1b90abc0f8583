#pragma once
// Text in the game's font with its markup (see MarkupParser).
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/IRenderer.h"

namespace engine {

class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    std::string text;
    float fontSize = 42.0f;
    bool bold = false;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;
    // Long translations shrink down to minFontSize before they overflow.
    bool shrinkToFit = false;
    float minFontSize = 24.0f;
    // With wrap and shrinkToFit: a short text (a chip, an info line) stays on
    // one line down to minFontSize and takes a second line only below that.
    bool wrapLast = false;

    void SetText(std::string value) { text = std::move(value); }
    const std::string& GetText() const { return text; }

    // The style at the given font size (the canvas passes the scaled size).
    TextStyle Style(float size) const;
    // Size the text takes, in reference pixels, wrapped at maxWidth when > 0.
    Vec2 PreferredSize(float maxWidth = 0.0f) const;
    // The font size shrinkToFit settles on inside a rectangle of this size.
    float FittedFontSize(Vec2 box) const;
    // Whether the text at this size stays inside a rectangle of this size.
    bool FitsAt(float size, Vec2 box) const;

    void Draw(IRenderer& renderer, const DrawContext& context) override;
    void HashState(std::uint64_t& hash) const override;

private:
    Vec2 SizeAt(float size, float maxWidth) const;
    // The largest size from fontSize down to floor that passes `fits`, else floor.
    template <class Fits>
    float LargestSize(float floor, Fits fits) const;
    // A text that spills even at the smallest size it may take is a fault of
    // the layout or of a translation: it is logged once per text and box, so a word
    // table change that no longer fits shows in the log of any run.
    void WarnWhenOverflowing(float size, Vec2 box);

    std::uint64_t overflowChecked = 0;  // the text, box and size last checked
};

}  // namespace engine
