#pragma once
// The grid lines one cell draws: thick lines on box edges and the board's
// outer edge, thin lines between the cells of a box (left and top only, so
// neighbours never draw a line twice).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "shared/IVariable.h"

namespace engine {
class Image;
}
class SudokuLevelData;

class CellBorder : public engine::Component {
public:
    float lineWidth = 2.0f;
    engine::Image* leftBorder = nullptr;
    engine::Image* rightBorder = nullptr;
    engine::Image* topBorder = nullptr;
    engine::Image* bottomBorder = nullptr;
    engine::Image* leftGridLine = nullptr;
    engine::Image* topGridLine = nullptr;
    IVariable<engine::Color>* colorThickLine = nullptr;
    IVariable<engine::Color>* colorThinLine = nullptr;

    void Awake() override;
    void SetUp(int row, int col, const SudokuLevelData& levelData);
    void Reset();
    void RefreshTheme();

private:
    static void Show(engine::Image* line, bool visible);
};
