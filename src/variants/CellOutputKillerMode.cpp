/*
 * Builds and fills the killer overlay of one cell. LoadContent takes the cage, derives the cell's
 * borders and inner corners by asking HasConnect about its neighbours, and hands the resulting
 * dashes to the frame graphic. On the sum cell it also shows the sum and shifts the notes. The
 * overlay is reused between games, so LoadContent overwrites what the last one left and Reset
 * gives the notes their padding back.
 */
#include "variants/CellOutputKillerMode.h"

#include <algorithm>
#include <string>

#include "board/BoardColorPaths.h"
#include "board/BoardTheme.h"
#include "board/CellNumbersNote.h"
#include "board/ICell.h"
#include "board/SudokuBoardView.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "variants/CageFrameGraphic.h"

namespace {

constexpr float CELL = SudokuBoardView::CELL_SIZE;
constexpr float FRAME_THICKNESS = 4.0f;
constexpr float NOTE_PADDING = 8.0f;  // the board's own note padding, given back on reset

}  // namespace

CellOutputKillerMode& CellOutputKillerMode::Build(ICell& boardCell) {
    engine::SceneObject& overlay = boardCell.CellObject().AddChild("killer_cage");
    overlay.Layout().Stretch();
    auto& view = overlay.AddComponent<CellOutputKillerMode>();
    auto& frame = overlay.AddComponent<CageFrameGraphic>();
    frame.referenceSize = CELL;
    frame.normalColor = BoardTheme::Holder(BoardColorPaths::CAGE_LINE);
    frame.selectedColor = BoardTheme::Holder(BoardColorPaths::ACCENT);
    view.frame = &frame;

    engine::SceneObject& sum = overlay.AddChild("sum");
    sum.Layout().anchorMin = sum.Layout().anchorMax = {0.0f, 0.0f};
    sum.Layout().pivot = {0.0f, 0.0f};
    sum.Layout().anchoredPosition = {SUM_AREA.x + 6.0f, SUM_AREA.y + 3.0f};
    // The offset is taken off the size again, so the label ends where SUM_AREA does: 6 + 42 = 48
    // across and 3 + 31 = 34 down.
    sum.Layout().sizeDelta = {SUM_AREA.width - 6.0f, SUM_AREA.height - 3.0f};
    auto& label = sum.AddComponent<engine::Label>();
    label.fontSize = SUM_FONT_SIZE;
    label.bold = true;
    label.wrap = false;
    label.richText = false;
    label.horizontal = engine::HorizontalAlign::Left;
    label.vertical = engine::VerticalAlign::Top;
    label.raycastTarget = false;
    BoardTheme::Tint(label, BoardColorPaths::TEXT);
    view.firstCell = &sum;
    view.totalNumberText = &label;
    view.notes = boardCell.CellObject().GetComponentInChildren<CellNumbersNote>(true);
    return view;
}

void CellOutputKillerMode::LoadContent(ICell* boardCell, bool sumCell, int clueTotalNumber,
                                       const std::vector<GeneratorSubMatrix::GridPosition>& cage) {
    cell = boardCell;
    cellsGroup = cage;
    // Set before BordersSetup, which reads it to decide whether the dashes leave room for the sum.
    visibleTotalCorrectNumber = sumCell;
    if (totalNumberText) totalNumberText->SetText(sumCell ? std::to_string(clueTotalNumber) : std::string());
    if (firstCell) firstCell->SetActive(sumCell);
    // BordersSetup looks for neighbours around row and col, so both must be known first.
    row = cell ? cell->GetRow() : -1;
    col = cell ? cell->GetCol() : -1;
    BordersSetup();
    MakeRoomForSum(sumCell);
    // A reused frame may still be marked as selected from an earlier game.
    SetCageSelected(false);
    Object().SetActive(true);
}

bool CellOutputKillerMode::HasConnect(int neighbourRow, int neighbourCol) const {
    // Positions hold the row in x and the column in y.
    return std::any_of(cellsGroup.begin(), cellsGroup.end(), [&](const GeneratorSubMatrix::GridPosition& p) {
        return p.x == neighbourRow && p.y == neighbourCol;
    });
}

// A side has a border where the neighbour is not in the cage; sides listed Left, Right,
// Top, Bottom.
void CellOutputKillerMode::BordersSetup() {
    borderLineDirections.clear();
    // Neighbours off the board need no check of their own: from row 0 the upper one has row -1,
    // which matches no cage cell on the board, so the side gets its border.
    const std::pair<BorderLineDirection, GeneratorSubMatrix::GridPosition> sides[] = {
        {BorderLineDirection::Left, {row, col - 1}},
        {BorderLineDirection::Right, {row, col + 1}},
        {BorderLineDirection::Top, {row - 1, col}},
        {BorderLineDirection::Bottom, {row + 1, col}},
    };
    for (const auto& [direction, neighbour] : sides)
        if (!HasConnect(neighbour.x, neighbour.y)) borderLineDirections.push_back(direction);
    if (!frame) return;
    // An empty rectangle on the other cells lets all their dashes stand.
    frame->dashes = CageFrameLines::Dashes(CELL, FRAME_THICKNESS, CageFrameLines::SidesOf(borderLineDirections),
                                           InnerCorners(), visibleTotalCorrectNumber ? SUM_AREA : engine::Rect{});
}

CageFrameLines::Corners CellOutputKillerMode::InnerCorners() const {
    // For a cage of (0,0), (0,1) and (1,0), the cell (0,0) has its right and lower neighbours in
    // the cage but not (1,1), so inner(1, 1) is true and the bottom right corner gets a bend.
    auto inner = [&](int dr, int dc) {
        return HasConnect(row + dr, col) && HasConnect(row, col + dc) && !HasConnect(row + dr, col + dc);
    };
    // The order must match the fields of Corners: top left, top right, bottom left, bottom right.
    return {inner(-1, -1), inner(-1, 1), inner(1, -1), inner(1, 1)};
}

void CellOutputKillerMode::MakeRoomForSum(bool sumCell) {
    if (!notes) return;
    if (sumCell) {
        // The sum's height of 34 takes the place of the usual 8, and the last value drops from 8
        // to 2 to give back part of the lost height.
        notes->SetPadding(NOTE_PADDING, SUM_AREA.height, NOTE_PADDING, 2.0f);
        // Remembers that this view changed the padding, so a cell that never carried a sum has its
        // notes left alone.
        notesMoved = true;
    } else if (notesMoved) {
        notes->SetPadding(NOTE_PADDING, NOTE_PADDING, NOTE_PADDING, NOTE_PADDING);
        notesMoved = false;
    }
}

void CellOutputKillerMode::SetCageSelected(bool selected) {
    if (frame) frame->selected = selected;
}

void CellOutputKillerMode::Reset() {
    MakeRoomForSum(false);
    cellsGroup.clear();
    borderLineDirections.clear();
    if (frame) frame->dashes.clear();
    cell = nullptr;
    // row and col keep their last values after a reset; being inactive is what makes
    // CageFrameReveal pass over the view.
    Object().SetActive(false);
    // Invoked last, so listeners find the view already cleared and hidden.
    onReset.Invoke();
}
