#pragma once
// The marks of an explained step on the board: a ring around each unit to look at, the
// pattern's cells lit in the accent, and (once the reason is shown) the cells the step
// changes: red where candidates go, the accent ring where a number goes. A wrong number
// is lit red from the start. The marks lie over the cells in translucent colours, so the
// digits and notes under them still read in both themes.
#include <vector>

#include "engine/core/Component.h"
#include "generator/ExplainedStep.h"

namespace engine {
class SceneObject;
}

class ExplainMarks : public engine::Component {
public:
    static constexpr float BOARD_SIDE = 1008.0f;

    // Builds the (empty) layer over `board`, the board's own object.
    static ExplainMarks& Build(engine::SceneObject& board);
    // `withChanges`: also mark what the step does.
    void Show(const SudokuBoardCreator::ExplainedStep& step, int size, int boxHeight, int boxWidth,
              bool withChanges);
    void Clear();
    // The cells marked now, row x size + column, for checks.
    const std::vector<int>& MarkedCells() const { return marked; }

private:
    void AddMark(float x, float y, float w, float h, const char* color, float fillAlpha, float ring);
    void MarkCell(int cell, int size, const char* color, float fillAlpha, float ring);
    void MarkUnit(int unit, int size, int boxHeight, int boxWidth);

    engine::SceneObject* layer = nullptr;
    std::vector<engine::SceneObject*> marks;
    std::vector<int> marked;
};
