#include "board/SudokuOutputGridCellsAnimation.h"

#include "board/ICell.h"
#include "engine/core/Logger.h"

void SudokuOutputGridCellsAnimation::GetGridCellsOutput(const std::any& param) {
    if (const auto* grid = std::any_cast<GridCells>(&param)) {
        gridCells = *grid;
        gridSize = grid->RowCount();
    }
}

void SudokuOutputGridCellsAnimation::OnPlayBeginGame() {
    StartRoutine(BeginRows());
}

void SudokuOutputGridCellsAnimation::OnPlayEndGame() {
    StartRoutine(EndRows());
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

engine::Routine SudokuOutputGridCellsAnimation::EndRows() {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    if (gridSize == 0) {
        engine::Logger::Error("Grid Size Is Zero");
        co_return;
    }
    for (int row = gridSize - 1; row >= 0; --row) {
        for (int col = gridCells.ColCount() - 1; col >= 0; --col)
            if (ICell* cell = gridCells.Get(row, col)) cell->Reset();
        co_await engine::WaitSeconds{delayNextRow};
    }
}
