/*
 * Draws a found step over the board as plain rectangles. Show wipes the previous marks, then turns
 * the step's unit and cell indexes into positions by dividing the fixed board side by the number
 * of cells across; both paths end in AddMark, which hangs the objects on one shared layer. The
 * objects and the list of marked cells are filled during Show and emptied together in Clear, so
 * they describe the latest step only.
 */
#include "board/ExplainMarks.h"

#include "board/BoardColorPaths.h"
#include "board/BoardTheme.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

using SudokuBoardCreator::ExplainedStep;

namespace {

constexpr float UNIT_RING = 8.0f;
constexpr float CELL_RING = 6.0f;
constexpr float FOCUS_ALPHA = 0.30f;
constexpr float CHANGE_ALPHA = 0.28f;

}  // namespace

ExplainMarks& ExplainMarks::Build(engine::SceneObject& board) {
    auto& marks = board.AddComponent<ExplainMarks>();
    return marks;
}

void ExplainMarks::AddMark(float x, float y, float w, float h, const char* color, float fillAlpha, float ring) {
    if (!layer) {
        // Made on first use, so it lies over every cell view the board has made by then.
        layer = &Object().AddChild("explain_marks");
        layer->Layout().Stretch();
    }
    engine::SceneObject& mark = layer->AddChild("mark");
    mark.Layout().PlaceTopLeft(x, y, w, h);
    if (fillAlpha > 0.0f) {
        auto& fill = mark.AddComponent<engine::Image>();
        fill.color.a = fillAlpha;
        fill.cornerRadius = 12.0f;
        fill.raycastTarget = false;
        BoardTheme::Tint(fill, color);
    }
    if (ring > 0.0f) {
        // The outline is a child of its own because the mark may already carry the filled image.
        // Neither image takes raycasts, so taps still reach the cells underneath.
        auto& outline = mark.AddChild("ring").AddComponent<engine::Image>();
        outline.Object().Layout().Stretch();
        outline.outlineWidth = ring;
        outline.cornerRadius = 12.0f;
        outline.raycastTarget = false;
        BoardTheme::Tint(outline, color);
    }
    marks.push_back(&mark);
}

void ExplainMarks::MarkCell(int cell, int size, const char* color, float fillAlpha, float ring) {
    // On a 9 x 9 board a side is 1008 / 9 = 112, so cell 40 (row 4, column 4, from 0) lands at
    // 448, 448.
    const float side = BOARD_SIDE / static_cast<float>(size);
    AddMark(side * static_cast<float>(cell % size), side * static_cast<float>(cell / size), side, side, color,
            fillAlpha, ring);
    marked.push_back(cell);
}

void ExplainMarks::MarkUnit(int unit, int size, int boxHeight, int boxWidth) {
    const float side = BOARD_SIDE / static_cast<float>(size);
    const int index = unit % size;
    float x = 0, y = 0, w = BOARD_SIDE, h = BOARD_SIDE;
    switch (unit / size) {
        case 0:  // a row
            y = side * static_cast<float>(index);
            h = side;
            break;
        case 1:  // a column
            x = side * static_cast<float>(index);
            w = side;
            break;
        default: {  // a box, numbered in reading order
            // Boxes need not be square: at size 6 with boxes 2 high and 3 wide there are 2 across,
            // so box 3 starts at column 3, row 2, which is x 504, y 336.
            const int boxesAcross = size / boxWidth;
            x = side * static_cast<float>((index % boxesAcross) * boxWidth);
            y = side * static_cast<float>((index / boxesAcross) * boxHeight);
            w = side * static_cast<float>(boxWidth);
            h = side * static_cast<float>(boxHeight);
            break;
        }
    }
    AddMark(x, y, w, h, BoardColorPaths::ACCENT, 0.0f, UNIT_RING);
}

void ExplainMarks::Show(const ExplainedStep& step, int size, int boxHeight, int boxWidth, bool withChanges) {
    // Clearing comes before the size check, so a bad size leaves the board without marks rather
    // than with stale ones.
    Clear();
    if (size <= 0 || boxWidth <= 0 || boxHeight <= 0) return;
    if (step.kind == ExplainedStep::Kind::WrongDigit) {
        MarkCell(step.cell, size, BoardColorPaths::DIGIT_WRONG, CHANGE_ALPHA, CELL_RING);
        return;
    }
    for (int unit : step.units) MarkUnit(unit, size, boxHeight, boxWidth);
    for (int cell : step.focus) MarkCell(cell, size, BoardColorPaths::ACCENT, FOCUS_ALPHA, 0.0f);
    if (!withChanges) return;
    if (step.kind == ExplainedStep::Kind::Place) MarkCell(step.cell, size, BoardColorPaths::ACCENT, 0.0f, CELL_RING);
    for (int cell : step.EliminatedCells())
        MarkCell(cell, size, BoardColorPaths::DIGIT_WRONG, CHANGE_ALPHA, CELL_RING);
}

void ExplainMarks::Clear() {
    // The layer itself stays for the next Show; only the marks on it go.
    for (engine::SceneObject* mark : marks) mark->Destroy();
    marks.clear();
    marked.clear();
}
