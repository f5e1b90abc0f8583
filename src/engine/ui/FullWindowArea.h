#pragma once
// Stretches its object over the whole window, the letterbox bars included.
// The canvas keeps the 9:16 layout and leaves bars on taller or wider
// windows; a popup's dimming must still cover them, or the bars stay bright
// above and below a darkened screen (and taps on them reach nothing).
#include "engine/core/Component.h"
#include "engine/ui/CanvasMapping.h"

namespace engine {

class FullWindowArea : public Component {
public:
    // Called by the canvas during layout with how far the window reaches
    // beyond the parent's rectangle on each side, in the parent's pixels.
    void Apply(const Insets& overhang);
};

}  // namespace engine
