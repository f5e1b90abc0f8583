#pragma once
// Base of the components that place their children. The canvas calls them
// during its layout pass, parents before children, so a group's children are
// placed before they are resolved. Inactive children take no room.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

struct Padding {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

enum class LayoutAlign { Start, Center, End };

class LayoutGroup : public Component {
public:
    Padding padding;
    // Grow the object itself to its content along these axes (a scroll
    // content that gets longer with its rows).
    bool fitWidth = false;
    bool fitHeight = false;

    // The content's size, padding included.
    virtual Vec2 PreferredSize() const = 0;
    // Places the children inside the object's own rectangle (size only; the
    // children get top-left anchors).
    virtual void Arrange(Vec2 ownSize) = 0;

    std::vector<SceneObject*> LayoutChildren() const;

protected:
    // Puts a child's top-left corner at a point of the parent, at a size.
    static void PlaceChild(SceneObject& child, Vec2 topLeft, Vec2 size);
};

}  // namespace engine
