#pragma once
// Children one after another, across or down, at their own sizes.
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class LineDirection { Horizontal, Vertical };

class LineLayout : public LayoutGroup {
public:
    LineDirection direction = LineDirection::Vertical;
    float spacing = 0.0f;
    LayoutAlign mainAlign = LayoutAlign::Start;    // along the line, when the children are shorter
    LayoutAlign crossAlign = LayoutAlign::Center;  // across it
    bool stretchCross =
        false;                // children take the full width of a vertical line (height of a horizontal one)
    bool expandMain = false;  // children share the whole length equally

    Vec2 PreferredSize() const override;
    void Arrange(Vec2 ownSize) override;
};

}  // namespace engine
