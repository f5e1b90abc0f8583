#pragma once
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// One pointer event as the handlers see it, in canvas pixels.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;                         // where the pointer is now
    Vec2 pressPosition;                    // where it went down
    Vec2 delta;                            // moved since the previous event of this press
    SceneObject* pressObject = nullptr;    // the object that took the press
    SceneObject* hoveredObject = nullptr;  // the top object under the pointer now
    bool dragging = false;
    float time = 0.0f;  // game time of the event
};

}  // namespace engine
