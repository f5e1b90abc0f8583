#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectTransform::Resolve(const Rect& parent) const {
    // The anchors span a part of the parent; sizeDelta grows that span, and
    // anchoredPosition places the pivot relative to the pivot's point of the span.
    const float minX = parent.x + anchorMin.x * parent.width;
    const float maxX = parent.x + anchorMax.x * parent.width;
    const float minY = parent.y + anchorMin.y * parent.height;
    const float maxY = parent.y + anchorMax.y * parent.height;
    Rect out;
    out.width = (maxX - minX) + sizeDelta.x;
    out.height = (maxY - minY) + sizeDelta.y;
    const float pivotX = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
    const float pivotY = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
    out.x = pivotX - out.width * pivot.x;
    out.y = pivotY - out.height * pivot.y;
    return out;
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    // Keeps the pivot (rotation and scale still turn about it) and solves for
    // the offsets that leave the given insets.
    sizeDelta = {-(left + right), -(top + bottom)};
    anchoredPosition = {left * (1.0f - pivot.x) - right * pivot.x, top * (1.0f - pivot.y) - bottom * pivot.y};
}

void RectTransform::PlaceTopLeft(float x, float y, float width, float height) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {0.0f, 0.0f};
    pivot = {0.0f, 0.0f};
    anchoredPosition = {x, y};
    sizeDelta = {width, height};
}

void RectTransform::PlaceCentered(float x, float y, float width, float height) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {0.0f, 0.0f};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {x, y};
    sizeDelta = {width, height};
}

}  // namespace engine
