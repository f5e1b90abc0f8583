/*
 * Places children in a single row or column. Main, Cross and Make swap the axes so that the same
 * arithmetic serves both directions. PreferredSize sums lengths, gaps and padding, while Arrange
 * moves a cursor along the line and hands each rectangle to PlaceChild. Both read sizeDelta, which
 * PlaceChild overwrites, so a stretched or shared size is what the next pass reads as the child's
 * own.
 */
#include "engine/ui/LineLayout.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

float AlignOffset(LayoutAlign align, float free) {
    // An overfull line starts at the leading edge instead of spilling over both ends.
    if (free <= 0.0f) return 0.0f;
    if (align == LayoutAlign::Center) return free * 0.5f;
    if (align == LayoutAlign::End) return free;
    return 0.0f;
}

// Main and cross components of a size for either direction.
float Main(Vec2 v, bool vertical) {
    return vertical ? v.y : v.x;
}
float Cross(Vec2 v, bool vertical) {
    return vertical ? v.x : v.y;
}
Vec2 Make(float main, float cross, bool vertical) {
    return vertical ? Vec2{cross, main} : Vec2{main, cross};
}

}  // namespace

Vec2 LineLayout::PreferredSize() const {
    const bool vertical = direction == LineDirection::Vertical;
    const auto children = LayoutChildren();
    float main = 0.0f;
    float cross = 0.0f;
    for (auto* child : children) {
        main += Main(child->Layout().sizeDelta, vertical);
        cross = std::max(cross, Cross(child->Layout().sizeDelta, vertical));
    }
    // The check also keeps the unsigned size() - 1 from wrapping around when there are no
    // children.
    if (children.size() > 1) main += spacing * static_cast<float>(children.size() - 1);
    const Vec2 pad = {padding.left + padding.right, padding.top + padding.bottom};
    return Make(main + Main(pad, vertical), cross + Cross(pad, vertical), vertical);
}

void LineLayout::Arrange(Vec2 ownSize) {
    const bool vertical = direction == LineDirection::Vertical;
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const Vec2 inner{ownSize.x - padding.left - padding.right, ownSize.y - padding.top - padding.bottom};
    const float innerMain = Main(inner, vertical);
    const float innerCross = Cross(inner, vertical);
    const float gaps = spacing * static_cast<float>(children.size() - 1);

    float used = gaps;
    for (auto* child : children) used += Main(child->Layout().sizeDelta, vertical);
    // Only expandMain uses this share: 320 inside the padding with three children and spacing 10
    // gives (320 - 20) / 3 = 100 each.
    const float shared = (innerMain - gaps) / static_cast<float>(children.size());

    // Shared sizes already fill the line, so there is no free length left to align.
    float cursor = expandMain ? 0.0f : AlignOffset(mainAlign, innerMain - used);
    const Vec2 origin{padding.left, padding.top};
    for (auto* child : children) {
        const Vec2 own = child->Layout().sizeDelta;
        const float mainSize = expandMain ? shared : Main(own, vertical);
        const float crossSize = stretchCross ? innerCross : Cross(own, vertical);
        const float crossPos = stretchCross ? 0.0f : AlignOffset(crossAlign, innerCross - crossSize);
        const Vec2 at = Make(cursor, crossPos, vertical);
        PlaceChild(*child, {origin.x + at.x, origin.y + at.y}, Make(mainSize, crossSize, vertical));
        cursor += mainSize + spacing;
    }
}

}  // namespace engine
