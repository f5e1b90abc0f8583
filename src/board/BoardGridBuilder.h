#pragma once
// Lays out the board's placeholders: a square cell size from its own
// rectangle less spacing and margins, cells row by row, and for each one a
// call of the registered listener with (row, column, cell size, placeholder).
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

class BoardGridBuilder : public engine::Component {
public:
    using CellListener = engine::Delegate<void(int, int, float, engine::SceneObject&)>;

    engine::Vec2 spacing{0.0f, 0.0f};
    float margin = 0.0f;
    engine::Event<int, int, float, engine::SceneObject&> CellDataAction;

    void CreateGrid(int cols, int rows);
    float CellSize() const { return cellSize; }

private:
    engine::SceneObject& Placeholder(std::size_t index);
    std::vector<engine::SceneObject*> placeholders;
    float cellSize = 0.0f;
};
