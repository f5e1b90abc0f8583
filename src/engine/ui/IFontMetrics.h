#pragma once
// Measures of the game's font, in the pixels of the size asked for. The SDL
// renderer answers from the real font; without a backend an estimate keeps
// layout code working (tests of layout logic use it or a fake).
#include <string_view>

namespace engine {

class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    virtual float TextWidth(std::string_view utf8, float pixelSize, bool bold) = 0;
    virtual float LineHeight(float pixelSize, bool bold) = 0;

    // The metrics labels measure with; the backend installs the real font.
    static IFontMetrics& Current();
    static void SetCurrent(IFontMetrics* metrics);  // nullptr: the estimate
};

}  // namespace engine
