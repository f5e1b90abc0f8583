#pragma once
// Children in rows of equal cells, left to right, top to bottom.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing;
    int columns = 0;  // 0: as many as fit the width
    // Where the block of cells sits when it is smaller than the rectangle.
    LayoutAlign horizontalAlign = LayoutAlign::Center;
    LayoutAlign verticalAlign = LayoutAlign::Start;

    int ColumnCount(float width) const;
    Vec2 PreferredSize() const override;
    void Arrange(Vec2 ownSize) override;
};

}  // namespace engine
