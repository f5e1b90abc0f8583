/*
 * Passes the board's questions on to a scan made for the current grid and to the wave condition;
 * until SetGridCells has run there is no scan, and areas come back empty.
 */
#include "board/NormalRulesDispatcher.h"

#include "puzzle/SudokuLevelDataSO.h"

NormalRulesDispatcher::NormalRulesDispatcher(SudokuLevelDataSO* holder) : levelHolder(holder) {}

void NormalRulesDispatcher::SetGridCells(const GridCells& gridCells) {
    scan = std::make_unique<CellsAroundCellSelected>();
    // The level is read from the holder once, here, so the scan keeps what the holder gave at this
    // moment.
    scan->Setup(levelHolder ? levelHolder->GetValue() : nullptr, gridCells);
}

CellsAroundData& NormalRulesDispatcher::CellsAroundSelected(int row, int col, ICell* cellSelected) {
    if (!scan) {
        // Cleared each time, because the caller gets a reference it can write to.
        noArea.Clear();
        return noArea;
    }
    return scan->CellsAroundSelected(row, col, cellSelected);
}

bool NormalRulesDispatcher::CheckCellsPlayAnimationFillCorrect(CellsAreaType kind,
                                                               const std::vector<ICell*>& cells,
                                                               const SudokuLevelData& levelData) {
    return condition.CanPlayAnimation(kind, cells, levelData);
}
