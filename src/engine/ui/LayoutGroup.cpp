/*
 * Collects the children that take part in a layout and writes computed rectangles into their
 * transforms.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"

namespace engine {

std::vector<SceneObject*> LayoutGroup::LayoutChildren() const {
    std::vector<SceneObject*> out;
    for (const auto& child : Object().Children())
        if (child->ActiveSelf() && !child->IsDestroyed()) out.push_back(child.get());
    return out;
}

void LayoutGroup::PlaceChild(SceneObject& child, Vec2 topLeft, Vec2 size) {
    RectTransform& layout = child.Layout();
    layout.anchorMin = {0.0f, 0.0f};
    layout.anchorMax = {0.0f, 0.0f};
    layout.sizeDelta = size;
    // The position is the pivot's, not the corner's: a child 100 wide with pivot 0.5 placed at 20
    // gets 70.
    layout.anchoredPosition = {topLeft.x + layout.pivot.x * size.x, topLeft.y + layout.pivot.y * size.y};
}

}  // namespace engine
