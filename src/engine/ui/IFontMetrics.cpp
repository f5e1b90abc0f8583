/*
 * Serves the installed font metrics, or an estimate while none are set.
 */
#include "engine/ui/IFontMetrics.h"

#include <utf8.h>

namespace engine {

namespace {

// Close enough to DejaVu Sans for layout before a backend exists.
class EstimatedMetrics final : public IFontMetrics {
public:
    float TextWidth(std::string_view utf8, float pixelSize, bool bold) override {
        // Counts code points, not bytes, and expects valid UTF-8: five characters at size 20
        // measure 60, or 64 in bold.
        const auto count = utf8::unchecked::distance(utf8.begin(), utf8.end());
        return static_cast<float>(count) * pixelSize * (bold ? 0.64f : 0.6f);
    }
    float LineHeight(float pixelSize, bool) override { return pixelSize * 1.17f; }
};

// Not owned: it must outlive its use or be reset with nullptr.
IFontMetrics* installed = nullptr;

}  // namespace

IFontMetrics& IFontMetrics::Current() {
    static EstimatedMetrics estimate;
    return installed ? *installed : estimate;
}

void IFontMetrics::SetCurrent(IFontMetrics* metrics) {
    installed = metrics;
}

}  // namespace engine
