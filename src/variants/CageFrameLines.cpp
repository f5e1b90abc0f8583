#include "variants/CageFrameLines.h"

#include <algorithm>

namespace {

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

CageFrameLines::Sides CageFrameLines::SidesOf(const std::vector<BorderLineDirection>& directions) {
    Sides sides;
    for (BorderLineDirection d : directions) {
        switch (d) {
            case BorderLineDirection::Left: sides.left = true; break;
            case BorderLineDirection::Right: sides.right = true; break;
            case BorderLineDirection::Top: sides.top = true; break;
            case BorderLineDirection::Bottom: sides.bottom = true; break;
        }
    }
    return sides;
}

std::vector<engine::Rect> CageFrameLines::Dashes(float size, float thickness, Sides sides, Corners corners,
                                                 engine::Rect keepClear) {
    std::vector<engine::Rect> dashes;
    const float in = Inset(size);
    const float out = size - in;
    const float startX = sides.left ? in : 0.0f, endX = sides.right ? out : size;
    const float startY = sides.top ? in : 0.0f, endY = sides.bottom ? out : size;
    if (sides.top) AddDashes(dashes, size, thickness, true, in, startX, endX);
    if (sides.bottom) AddDashes(dashes, size, thickness, true, out, startX, endX);
    if (sides.left) AddDashes(dashes, size, thickness, false, in, startY, endY);
    if (sides.right) AddDashes(dashes, size, thickness, false, out, startY, endY);
    auto bend = [&](float cornerX, float cornerY, float edgeX, float edgeY) {
        AddDashes(dashes, size, thickness, true, cornerY, std::min(cornerX, edgeX), std::max(cornerX, edgeX));
        AddDashes(dashes, size, thickness, false, cornerX, std::min(cornerY, edgeY), std::max(cornerY, edgeY));
    };
    if (corners.topLeft) bend(in, in, 0.0f, 0.0f);
    if (corners.topRight) bend(out, in, size, 0.0f);
    if (corners.bottomLeft) bend(in, out, 0.0f, size);
    if (corners.bottomRight) bend(out, out, size, size);
    if (keepClear.width > 0.0f && keepClear.height > 0.0f)
        std::erase_if(dashes, [&](const engine::Rect& r) { return Overlaps(r, keepClear); });
    return dashes;
}

// Dashes along one line at `across`, clipped to [from, to]. A dash of 2/3 of a period is
// centred in each period, so the gaps fall on the cell edges, the corners (half a period
// in) on dashes, and lines of neighbouring cells run on in step.
void CageFrameLines::AddDashes(std::vector<engine::Rect>& out, float size, float thickness, bool horizontal,
                               float across, float from, float to) {
    const float period = size / 8.0f;
    // Long dashes with short gaps: at a phone's size a thin line of dots reads as grey noise.
    const float dash = period * 2.0f / 3.0f;
    const float half = thickness * 0.5f;
    for (int k = 0; k < 8; ++k) {
        const float centre = (k + 0.5f) * period;
        const float a = std::max(from - half, centre - dash * 0.5f), b = std::min(to + half, centre + dash * 0.5f);
        if (b <= a) continue;
        out.push_back(horizontal ? engine::Rect{a, across - half, b - a, thickness}
                                 : engine::Rect{across - half, a, thickness, b - a});
    }
}
