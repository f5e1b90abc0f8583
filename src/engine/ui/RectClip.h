#pragma once
// Clips the drawing and the hit testing of its object's subtree to the
// object's rectangle (scroll viewports, masks of cards).
#include "engine/core/Component.h"

namespace engine {

class RectClip : public Component {};

}  // namespace engine
