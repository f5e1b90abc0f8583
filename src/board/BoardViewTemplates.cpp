/*
 * Assembles the objects that the board's pools hand out, adding children and components in code
 * and wiring the pointers between them. A cell is built from back to front: background, content
 * with notes and digit, grid lines, selection ring. CellOutput then receives the finished parts
 * and CellOutputLook is bound to it last. Cells and hint lights have the fixed size CELL, while a
 * note label fills whatever slot it is put in.
 */
#include "board/BoardViewTemplates.h"

#include "board/BoardColorPaths.h"
#include "board/BoardTheme.h"
#include "board/CellBorder.h"
#include "board/CellColor.h"
#include "board/CellNumbersNote.h"
#include "board/CellOutput.h"
#include "board/CellOutputLook.h"
#include "board/CellOutputNote.h"
#include "board/CellsFillCorrectAnimation.h"
#include "board/HintEffectAnimation.h"
#include "board/SudokuBoardView.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

constexpr float CELL = SudokuBoardView::CELL_SIZE;
constexpr float NOTE_PADDING = 8.0f;
constexpr float SELECTION_RING_WIDTH = 4.0f;

// The anchors decide the direction: equal x values give a vertical line along one edge, equal y
// values a horizontal one. The size starts at zero, so a line has no thickness until the caller or
// CellBorder::Reset sets it.
engine::Image& AddLine(engine::SceneObject& parent, const char* name, engine::Vec2 anchorMin,
                       engine::Vec2 anchorMax) {
    engine::SceneObject& line = parent.AddChild(name);
    line.Layout().anchorMin = anchorMin;
    line.Layout().anchorMax = anchorMax;
    line.Layout().pivot = {0.5f, 0.5f};
    line.Layout().anchoredPosition = {0.0f, 0.0f};
    line.Layout().sizeDelta = {0.0f, 0.0f};
    auto& image = line.AddComponent<engine::Image>();
    // A line must not take the taps meant for its cell.
    image.raycastTarget = false;
    return image;
}

}  // namespace

void BoardViewTemplates::BuildLines(engine::SceneObject& cell) {
    engine::SceneObject& lines = cell.AddChild("lines");
    lines.Layout().Stretch();
    auto& border = cell.AddComponent<CellBorder>();
    // Lines sit across the cell edge, so a box line is centred on the seam.
    border.leftGridLine = &AddLine(lines, "left_grid_line", {0, 0}, {0, 1});
    border.topGridLine = &AddLine(lines, "top_grid_line", {0, 0}, {1, 0});
    border.leftBorder = &AddLine(lines, "left_border", {0, 0}, {0, 1});
    border.rightBorder = &AddLine(lines, "right_border", {1, 0}, {1, 1});
    border.topBorder = &AddLine(lines, "top_border", {0, 0}, {1, 0});
    border.bottomBorder = &AddLine(lines, "bottom_border", {0, 1}, {1, 1});
    // The thick lines overlap the thin ones where they cross.
    border.leftGridLine->Object().Layout().sizeDelta = {border.lineWidth, border.lineWidth};
    border.topGridLine->Object().Layout().sizeDelta = {border.lineWidth, border.lineWidth};
    // Reset writes only the thickness, x for vertical and y for horizontal lines, so the lengths
    // set above and below it survive.
    border.Reset();
    // Lengthens each thick line by its own thickness. With lineWidth 2 it is 6 thick and 6 longer
    // than the cell edge, 3 beyond each end, which closes the corners where thick lines meet.
    for (engine::Image* thick : {border.leftBorder, border.rightBorder})
        thick->Object().Layout().sizeDelta.y = border.lineWidth * 3.0f;
    for (engine::Image* thick : {border.topBorder, border.bottomBorder})
        thick->Object().Layout().sizeDelta.x = border.lineWidth * 3.0f;
    border.RefreshTheme();
}

void BoardViewTemplates::BuildCell(engine::SceneObject& cell) {
    cell.Layout().anchorMin = cell.Layout().anchorMax = {0.0f, 0.0f};
    cell.Layout().sizeDelta = {CELL, CELL};
    auto& group = cell.AddComponent<engine::CanvasGroup>();
    group.alpha = 0.0f;  // shown by its entry

    engine::SceneObject& bkgObject = cell.AddChild("bkg");
    bkgObject.Layout().Stretch();
    auto& bkg = bkgObject.AddComponent<engine::Image>();

    engine::SceneObject& content = cell.AddChild("content");
    content.Layout().Stretch();
    engine::SceneObject& notesObject = content.AddChild("notes");
    // A real size is needed here instead of Stretch, because CellNumbersNote::FitSlots divides
    // this sizeDelta among the note slots.
    notesObject.Layout().sizeDelta = {CELL, CELL};
    auto& grid = notesObject.AddComponent<engine::GridLayout>();
    // Padding comes off both sides, so three columns share CELL minus 16.
    grid.padding = {NOTE_PADDING, NOTE_PADDING, NOTE_PADDING, NOTE_PADDING};
    grid.horizontalAlign = engine::LayoutAlign::Center;
    grid.verticalAlign = engine::LayoutAlign::Center;
    auto& notes = notesObject.AddComponent<CellNumbersNote>();
    notes.notesArea = &notesObject;
    notes.notesGridLayoutGroup = &grid;

    engine::SceneObject& numberObject = content.AddChild("number");
    numberObject.Layout().Stretch();
    auto& number = numberObject.AddComponent<engine::Label>();
    number.fontSize = SudokuBoardView::DIGIT_SIZE;
    number.wrap = false;
    number.richText = false;

    auto& color = cell.AddComponent<CellColor>();
    color.cellBkg = &bkg;
    // Must come after the content, so that the lines are later children, and before CellOutput is
    // wired, which fetches the CellBorder added in here.
    BuildLines(cell);

    // Above the lines and every background: the selected cell's ring shows over any colour.
    engine::SceneObject& ringObject = cell.AddChild("selection_ring");
    ringObject.Layout().Stretch();
    auto& ring = ringObject.AddComponent<engine::Image>();
    ring.outlineWidth = SELECTION_RING_WIDTH;
    ring.raycastTarget = false;
    BoardTheme::Tint(ring, BoardColorPaths::ACCENT);
    // The ring starts hidden; CellOutput gets the whole object, not the image, and so can switch
    // it on and off.
    ringObject.SetActive(false);

    auto& output = cell.AddComponent<CellOutput>();
    output.selectionRing = &ringObject;
    output.numberText = &number;
    output.cellBorder = cell.GetComponent<CellBorder>();
    output.cellColor = &color;
    output.cellNumbersNote = &notes;
    // Gives the background its first colour. SetCellColor does nothing while the default holder is
    // missing, so this relies on the holders having been loaded.
    color.SetColorCellDefault();

    auto& look = cell.AddComponent<CellOutputLook>();
    look.group = &group;
    look.content = &content;
    // Binding comes last, when both the look's own fields and those of the output are filled in.
    look.BindTo(output);
}

// The label takes its size from its parent, and CellNumbersNote stretches it again each time the
// pool hands it out under another slot.
void BoardViewTemplates::BuildNoteLabel(engine::SceneObject& note) {
    note.Layout().Stretch();
    auto& label = note.AddComponent<engine::Label>();
    label.fontSize = SudokuBoardView::NOTE_SIZE;
    label.wrap = false;
    label.richText = false;
    BoardTheme::Tint(label, BoardColorPaths::TEXT_SECONDARY);
    note.AddComponent<CellOutputNote>().noteText = &label;
}

void BoardViewTemplates::BuildHintEffect(engine::SceneObject& effect) {
    effect.Layout().anchorMin = effect.Layout().anchorMax = {0.0f, 0.0f};
    effect.Layout().sizeDelta = {CELL, CELL};
    auto& glow = effect.AddComponent<engine::Image>();
    // A radius of half the side turns the square image into a disc.
    glow.cornerRadius = CELL * 0.5f;
    glow.raycastTarget = false;
    BoardTheme::Tint(glow, BoardColorPaths::ACCENT);
    effect.AddComponent<HintEffectAnimation>().glow = &glow;
}

void BoardViewTemplates::BuildWave(engine::SceneObject& wave) {
    auto& animation = wave.AddComponent<CellsFillCorrectAnimation>();
    // The callback keeps a plain pointer to the object that owns the animation, so it must not be
    // called once that object is gone. Switching the object off ends the wave's showing without
    // destroying it, so it can be used again.
    engine::SceneObject* object = &wave;
    animation.onWavesEnded.Bind([object] { object->SetActive(false); });
}
