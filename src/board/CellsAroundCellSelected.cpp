#include "board/CellsAroundCellSelected.h"

#include "board/ICell.h"
#include "engine/core/Logger.h"
#include "puzzle/SudokuLevelData.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"

CellsAroundCellSelected::CellsAroundCellSelected()
    : enabledRegionHighlight(SearchDataFromResourcesFolder::Get<ISaveAndLoadData<bool>>(
          ResourcesPathGame::ENABLED_REGION_HIGHLIGHT_SAVE_AND_LOAD_DATA)) {}

void CellsAroundCellSelected::Setup(std::shared_ptr<SudokuLevelData> record, const GridCells& grid) {
    levelData = std::move(record);
    gridCells = grid;
    if (levelData) {
        rows = levelData->rows;
        cols = levelData->cols;
        gridSize = levelData->gridSize;
    }
}

void CellsAroundCellSelected::ReturnDefaultCellsSelected() {
    for (ICell* cell : gridCells.All())
        if (cell) cell->SetCellColor(ICell::CellColorType::Default_BKG);
}

CellsAroundData& CellsAroundCellSelected::CellsAroundSelected(int row, int col, ICell* selected) {
    ReturnDefaultCellsSelected();
    cellsAroundData.Clear();
    cellSelected = selected;
    ScanCellsAround(row, col, selected);
    return cellsAroundData;
}

void CellsAroundCellSelected::ScanCellsAround(int row, int col, ICell* /*selected*/) {
    for (int c = 0; c < gridSize; ++c) SetColorCellAround(row, c, CellsAreaType::Row);
    for (int r = 0; r < gridSize; ++r) SetColorCellAround(r, col, CellsAreaType::Col);
    if (rows <= 0 || cols <= 0) return;
    const int boxRow = row / rows;
    const int boxCol = col / cols;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            SetColorCellAround(boxRow * rows + r, boxCol * cols + c, CellsAreaType::Box);
}

void CellsAroundCellSelected::SetColorCellAround(int row, int col, CellsAreaType kind) {
    if (row == -1 || col == -1) {
        engine::Logger::Info("[SetCellSelected] row : ", row, "__", col);
        return;
    }
    ICell* cell = gridCells.Get(row, col);
    if (!cell) return;
    const bool regionHighlight = enabledRegionHighlight && enabledRegionHighlight->GetValue();
    cell->SetCellColor(regionHighlight ? ICell::CellColorType::SubSelected_BKG
                                       : ICell::CellColorType::Default_BKG);
    cellsAroundData.Add(cell, kind);
}
