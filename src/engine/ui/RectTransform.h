#pragma once
// The layout rectangle every scene object carries, in reference pixels of the
// 1080 x 1920 portrait layout (y grows downwards).
#include "engine/core/Math.h"

namespace engine {

class RectTransform {
public:
    // Anchors are fractions of the parent rectangle (0,0 top-left, 1,1 bottom-right).
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // Offset of the pivot from the anchor reference point.
    Vec2 anchoredPosition{0.0f, 0.0f};
    // Size added to the anchored span (the full size when both anchors meet).
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;  // degrees, clockwise

    // The rectangle inside a parent rectangle, before scale and rotation.
    Rect Resolve(const Rect& parent) const;

    // Convenience set-ups used everywhere in screen code.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    void PlaceTopLeft(float x, float y, float width, float height);  // in parent coordinates
    void PlaceCentered(float x, float y, float width, float height);  // centre point in parent coordinates
};

}  // namespace engine
