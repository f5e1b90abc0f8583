#pragma once
// Stretches its object over the canvas minus the device's safe-area insets
// (notch, rounded corners, gesture bar). Put it on a direct child of the
// canvas and build the screen's content inside.
#include "engine/core/Component.h"
#include "engine/ui/CanvasMapping.h"

namespace engine {

class SafeArea : public Component {
public:
    bool applyLeft = true, applyTop = true, applyRight = true, applyBottom = true;
    // Called by the canvas during layout with the insets in canvas pixels.
    void Apply(const Insets& insets);
};

}  // namespace engine
