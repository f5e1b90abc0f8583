/*
 * Fits the reference canvas into a window and converts the window's rectangle and insets back to
 * canvas pixels.
 */
#include "engine/ui/CanvasMapping.h"

#include <algorithm>

namespace engine {

CanvasMapping CanvasMapping::Compute(Vec2 windowPixels, Vec2 reference, CanvasScaleMode mode) {
    CanvasMapping out;
    if (windowPixels.x <= 0.0f || windowPixels.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) {
        // The scale keeps its default of 1 here, so later divisions by it still work.
        out.canvasSize = reference;
        return out;
    }
    const float scaleX = windowPixels.x / reference.x;
    const float scaleY = windowPixels.y / reference.y;
    if (mode == CanvasScaleMode::Fit) {
        out.scale = std::min(scaleX, scaleY);
        out.canvasSize = reference;
    } else {
        // The reference fits on its tighter axis; the canvas grows on the other.
        out.scale = std::min(scaleX, scaleY);
        // A 1080 x 2400 window has scales 1 and 1.25, so the scale is 1 and the canvas grows to
        // 1080 x 2400. Fit would keep 1920 and leave 240 pixels above and below.
        out.canvasSize = {windowPixels.x / out.scale, windowPixels.y / out.scale};
    }
    out.offset = {(windowPixels.x - out.canvasSize.x * out.scale) * 0.5f,
                  (windowPixels.y - out.canvasSize.y * out.scale) * 0.5f};
    return out;
}

Rect CanvasMapping::WindowRect(Vec2 windowPixels) const {
    const Vec2 topLeft = ToCanvas({0.0f, 0.0f});
    return {topLeft.x, topLeft.y, windowPixels.x / scale, windowPixels.y / scale};
}

Insets CanvasMapping::SafeInsets(Vec2 windowPixels, const Insets& windowInsets) const {
    const float right = windowPixels.x - (offset.x + canvasSize.x * scale);
    const float bottom = windowPixels.y - (offset.y + canvasSize.y * scale);
    // A 300 pixel inset over a 240 pixel bar leaves 60 at scale 1; a bar wider than the inset
    // leaves 0.
    auto inCanvas = [this](float inset, float bar) { return std::max(0.0f, inset - bar) / scale; };
    return {inCanvas(windowInsets.left, offset.x), inCanvas(windowInsets.top, offset.y),
            inCanvas(windowInsets.right, right), inCanvas(windowInsets.bottom, bottom)};
}

}  // namespace engine
