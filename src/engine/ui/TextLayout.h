#pragma once
// Lays styled text out in lines: markup runs, word wrapping at a width (at
// spaces, and inside a word only when the word alone is too wide), explicit
// line breaks and inline sprites one em wide. Works in whatever pixel size the
// metrics are asked for, so the renderer lays out at screen size.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/IFontMetrics.h"

namespace engine {

struct TextPiece {
    std::string text;    // empty for a sprite
    std::string sprite;  // sprite path of an inline sprite
    Color color;
    bool bold = false;
    float x = 0.0f;  // from the line's left edge
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0.0f;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float lineHeight = 0.0f;  // advance between lines
    Vec2 size;                // widest line, all lines
};

class TextLayout {
public:
    // maxWidth <= 0: no wrapping (explicit breaks still count).
    static TextLayoutResult Build(std::string_view text, float pixelSize, bool bold, Color color,
                                  bool richText, float maxWidth, float lineSpacing, IFontMetrics& metrics);
};

}  // namespace engine
