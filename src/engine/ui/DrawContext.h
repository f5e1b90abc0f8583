#pragma once
#include "engine/core/Math.h"

namespace engine {

// Where a graphic lands this frame, from the layout pass.
struct DrawContext {
    Rect rect;               // canvas pixels, after the scale of every ancestor
    Vec2 scale{1.0f, 1.0f};  // accumulated scale: fonts, radii and outlines follow it
    float rotation = 0.0f;   // the object's own rotation, degrees clockwise
};

}  // namespace engine
