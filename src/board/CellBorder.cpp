/*
 * Decides which of a cell's six line images are visible, how thick they are and what colour they
 * have. SetUp picks the lines from the cell's place on the board, Reset restores the thickness and
 * RefreshTheme copies the holders' current colours. Null images and holders are skipped
 * throughout, so a partly wired cell is allowed.
 */
#include "board/CellBorder.h"

#include "board/BoardColorPaths.h"
#include "board/BoardTheme.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "puzzle/SudokuLevelData.h"
#include "shared/SearchDataFromResourcesFolder.h"

void CellBorder::Awake() {
    // A holder that was set beforehand wins over the theme's.
    if (!colorThickLine) colorThickLine = BoardTheme::Holder(BoardColorPaths::LINE_THICK);
    if (!colorThinLine) colorThinLine = BoardTheme::Holder(BoardColorPaths::LINE_THIN);
    RefreshTheme();
}

void CellBorder::Show(engine::Image* line, bool visible) {
    if (line) line->Object().SetActive(visible);
}

void CellBorder::SetUp(int row, int col, const SudokuLevelData& levelData) {
    const int r = levelData.BoxHeight();
    const int c = levelData.BoxWidth();
    // A board is as long as a box has cells: boxes 2 high and 3 wide give side 6.
    const int side = r * c;
    // With boxes 3 wide, columns 0, 3 and 6 get a thick left line and the others a thin one. The
    // test for c above zero keeps the remainder from dividing by zero.
    const bool thickLeft = col == 0 || (c > 0 && col % c == 0);
    const bool thickTop = row == 0 || (r > 0 && row % r == 0);
    Show(leftBorder, thickLeft);
    // Only the last column draws a right line, since elsewhere the next cell's left line covers
    // that seam.
    Show(rightBorder, col + 1 == side);
    Show(topBorder, thickTop);
    Show(bottomBorder, row + 1 == side);
    Show(leftGridLine, !thickLeft);
    Show(topGridLine, !thickTop);
    RefreshTheme();
}

void CellBorder::Reset() {
    const float thick = lineWidth * 3.0f;
    for (engine::Image* line : {leftBorder, rightBorder})
        if (line) line->Object().Layout().sizeDelta.x = thick;
    for (engine::Image* line : {topBorder, bottomBorder})
        if (line) line->Object().Layout().sizeDelta.y = thick;
    if (leftGridLine) leftGridLine->Object().Layout().sizeDelta.x = lineWidth;
    if (topGridLine) topGridLine->Object().Layout().sizeDelta.y = lineWidth;
}

void CellBorder::RefreshTheme() {
    if (colorThickLine)
        for (engine::Image* line : {leftBorder, rightBorder, topBorder, bottomBorder})
            if (line) line->color = colorThickLine->GetValue();
    if (colorThinLine)
        for (engine::Image* line : {leftGridLine, topGridLine})
            if (line) line->color = colorThinLine->GetValue();
}
