#pragma once
// The game's text markup:
//   <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>   (nests)
//   <b> ... </b>                                          (bold)
//   <sprite name=NAME>                                    (an inline icon)
//   <sprite index=N>                                      (icon N of the sprite sheet)
// NAME is a sprite path; a bare name means "Icons/NAME.svg". Anything that is
// not well-formed markup stays in the text as typed, so a translator's stray
// "<" never swallows the rest of a line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct MarkupRun {
    std::string text;            // empty for a sprite run
    std::optional<Color> color;  // none: the label's own colour
    bool bold = false;
    std::string sprite;  // resolved sprite path of an inline sprite
    bool IsSprite() const { return !sprite.empty(); }
    friend bool operator==(const MarkupRun&, const MarkupRun&) = default;
};

class MarkupParser {
public:
    static std::vector<MarkupRun> Parse(std::string_view text);
    // The text without any markup (sprites dropped).
    static std::string PlainText(std::string_view text);
    static std::string SpritePath(std::string_view name);
    // The sprite names that <sprite index=N> picks from (process-wide; the
    // game sets its resource icons here once at start).
    static void SetSpriteSheet(std::vector<std::string> sprites);
};

}  // namespace engine
