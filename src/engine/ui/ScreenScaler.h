#pragma once
// Put on the canvas object to choose how the reference layout maps to the
// window (letterboxed by default).
#include "engine/core/Component.h"
#include "engine/ui/CanvasMapping.h"

namespace engine {

class ScreenScaler : public Component {
public:
    Vec2 referenceResolution = CanvasMapping::REFERENCE_SIZE;
    CanvasScaleMode mode = CanvasScaleMode::Fit;
};

}  // namespace engine
