/*
 * Walks a stored copy of the grid row by row for both board animations. The entry is a routine
 * that pauses between rows, while the exit hands each cell its whole delay in one pass and returns
 * at once. The grid has to arrive before either starts: with a row count of zero they log an
 * error, and the entry ends without raising onFinishAnimation.
 */
#include "board/SudokuOutputGridCellsAnimation.h"

#include "board/CellOutputLook.h"
#include "board/ICell.h"
#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"

void SudokuOutputGridCellsAnimation::GetGridCellsOutput(const std::any& param) {
    if (const auto* grid = std::any_cast<GridCells>(&param)) {
        gridCells = *grid;
        gridSize = grid->RowCount();
    }
}

// Entry and exit never run together: the newer one owns the cells.
void SudokuOutputGridCellsAnimation::StopRows() {
    if (rowsRoutine) StopRoutine(rowsRoutine);
    rowsRoutine = 0;
}

void SudokuOutputGridCellsAnimation::OnPlayBeginGame() {
    StopRows();
    rowsRoutine = StartRoutine(BeginRows());
}

void SudokuOutputGridCellsAnimation::OnPlayEndGame() {
    StopRows();
    if (gridSize == 0) {
        engine::Logger::Error("Grid Size Is Zero");
        return;
    }
    for (int row = gridSize - 1; row >= 0; --row) {
        // The bottom row waits only the base delay and each row above it one step more: with nine
        // rows and a 0.025 s step, row 0 starts 8 * 0.025 = 0.2 s after row 8.
        const float rowDelay = delay + delayNextRowExit * static_cast<float>(gridSize - 1 - row);
        for (int col = gridCells.ColCount() - 1; col >= 0; --col) {
            ICell* cell = gridCells.Get(row, col);
            if (!cell) continue;
            // A cell without this component has no fade to wait for, so it resets right away.
            if (auto* look = cell->CellObject().GetComponent<CellOutputLook>())
                look->PlayExit(rowDelay, [cell] { cell->Reset(); });
            else
                cell->Reset();
        }
    }
}

engine::Routine SudokuOutputGridCellsAnimation::BeginRows() {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    if (gridSize == 0) {
        engine::Logger::Error("Grid Size Is Zero");
        co_return;
    }
    for (int row = 0; row < gridSize; ++row) {
        for (int col = 0; col < gridCells.ColCount(); ++col)
            if (ICell* cell = gridCells.Get(row, col)) cell->CellAnimation(ICell::CellAnimationName::Begin);
        co_await engine::WaitSeconds{delayNextRow};
    }
    co_await engine::WaitSeconds{delayCallBackFinishAnimation};
    onFinishAnimation.Invoke();
}
