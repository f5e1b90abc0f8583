#pragma once
// A coloured rectangle or a sprite: plain, rounded, outlined (an outlined
// button) or filled in part (progress bars and rings).
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/IRenderer.h"

namespace engine {

enum class ImageType { Simple, Filled };

class Image : public Graphic {
public:
    std::string sprite;  // resource path; empty draws a plain rectangle
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    int fillOrigin = 0;  // see FillSpec
    bool fillClockwise = true;
    float cornerRadius = 0.0f;   // plain rectangles only
    float outlineWidth = 0.0f;   // > 0: only the outline of a plain rectangle
    bool preserveAspect = true;  // sprites keep their shape, centred

    void Draw(IRenderer& renderer, const DrawContext& context) override;
    void HashState(std::uint64_t& hash) const override;
};

}  // namespace engine
