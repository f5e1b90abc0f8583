/*
 * Runs the win flash as one routine that picks two anti-diagonals per step and starts a colour
 * tween on each of their cells. The grid copy must be delivered before Play; with an empty grid
 * nothing is coloured, yet the callback and onFinishAnimation still run.
 */
#include "board/SudokuOutputWinAnimation.h"

#include <string>

#include "board/BoardColorPaths.h"
#include "board/BoardTheme.h"
#include "board/CellColor.h"
#include "board/ICell.h"
#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"
#include "shared/SearchDataFromResourcesFolder.h"

// Colours assigned before this runs are kept; the theme only fills the gaps.
void SudokuOutputWinAnimation::Awake() {
    if (!colorCellCompleted) colorCellCompleted = BoardTheme::Holder(BoardColorPaths::CELL_COMPLETE);
    if (!colorCellDefault) colorCellDefault = BoardTheme::Holder(BoardColorPaths::CELL_DEFAULT);
}

void SudokuOutputWinAnimation::GetGridCells(const std::any& param) {
    if (const auto* grid = std::any_cast<GridCells>(&param)) {
        gridCells = *grid;
        gridSize = grid->RowCount();
    }
}

void SudokuOutputWinAnimation::Play(std::function<void()> callBack) {
    StartRoutine(Flash(std::move(callBack)));
}

// Stopping the routine comes first so that no further diagonal starts; a flash stopped this way
// never reaches its callback.
void SudokuOutputWinAnimation::KillAnimation() {
    StopAllRoutines();
    TweenAnimation::KillAnimation();
}

std::vector<ICell*> SudokuOutputWinAnimation::GetCellsCross(int row, int col) const {
    std::vector<ICell*> cells;
    for (int k = 0; k < gridSize; ++k) {
        // Shorter diagonals run off the board before k ends: from (0, 7) on nine rows, k = 8 asks
        // for (8, -1), and the null check drops it.
        ICell* cell = gridCells.Get(row + k, col - k);
        if (!cell) continue;
        cell->CellObject().SetName(std::to_string(row + k) + "_" + std::to_string(col - k));
        cells.push_back(cell);
    }
    return cells;
}

engine::Routine SudokuOutputWinAnimation::Flash(std::function<void()> callBack) {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    ColorCells(GetCellsCross(0, gridSize - 1));
    // With nine rows, i = 7 colours the diagonals from (0, 7) and (1, 8), and i = 0 ends on the
    // corners (0, 0) and (8, 8).
    for (int i = gridSize - 2; i >= 0; --i) {
        co_await engine::WaitSeconds{delayedNextElement};
        ColorCells(GetCellsCross(0, i));
        ColorCells(GetCellsCross(gridSize - 1 - i, gridSize - 1));
    }
    co_await engine::WaitSeconds{delayedCallbackFinishAnimation};
    if (displayLogger) engine::Logger::Info("Call Finish Animation");
    if (callBack) callBack();
    onFinishAnimation.Invoke();
}

void SudokuOutputWinAnimation::ColorCells(const std::vector<ICell*>& cells) {
    if (!colorCellCompleted || !colorCellDefault) return;
    const engine::Color flash = colorCellCompleted->GetValue().WithAlpha(cellColorAlpha);
    for (ICell* cell : cells) {
        CellColor* color = cell->GetCellColor();
        engine::Image* bkg = color ? color->GetCellBkg() : nullptr;
        if (!bkg) continue;
        const float duration = animDuration;
        IVariable<engine::Color>* back = colorCellDefault;
        // The default colour is read when the flash ends, so a change made meanwhile is picked up.
        tween = engine::Tweens::ColorTo(*bkg, flash, duration).OnComplete([bkg, back, duration] {
            engine::Tweens::ColorTo(*bkg, back->GetValue(), duration);
        });
    }
}
