#pragma once
// How the reference canvas sits in a window: one uniform scale and an offset
// in window pixels. Fit letterboxes the whole 1080 x 1920 layout inside the
// window; Expand keeps the reference width or height and lets the canvas grow
// along the other axis so the window is covered edge to edge.
#include "engine/core/Math.h"

namespace engine {

struct Insets {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    friend bool operator==(const Insets&, const Insets&) = default;
};

enum class CanvasScaleMode { Fit, Expand };

struct CanvasMapping {
    static constexpr Vec2 REFERENCE_SIZE{1080.0f, 1920.0f};

    Vec2 canvasSize = REFERENCE_SIZE;  // reference pixels
    float scale = 1.0f;                // window pixels per reference pixel
    Vec2 offset;                       // window pixels of the canvas's top-left corner

    Vec2 ToCanvas(Vec2 windowPoint) const {
        return {(windowPoint.x - offset.x) / scale, (windowPoint.y - offset.y) / scale};
    }
    Vec2 ToWindow(Vec2 canvasPoint) const {
        return {canvasPoint.x * scale + offset.x, canvasPoint.y * scale + offset.y};
    }
    Rect ToWindow(const Rect& r) const {
        return {r.x * scale + offset.x, r.y * scale + offset.y, r.width * scale, r.height * scale};
    }

    static CanvasMapping Compute(Vec2 windowPixels, Vec2 reference = REFERENCE_SIZE,
                                 CanvasScaleMode mode = CanvasScaleMode::Fit);
    // The whole window in reference pixels: the canvas and its letterbox bars.
    Rect WindowRect(Vec2 windowPixels) const;
    // Window safe-area insets in reference pixels, less what the letterbox
    // bars already keep clear.
    Insets SafeInsets(Vec2 windowPixels, const Insets& windowInsets) const;
};

}  // namespace engine
