/*
 * Paints the area around a selected cell and collects its cells by kind of area. Setup supplies
 * the record and grid and has to come first; each CellsAroundSelected call then resets the
 * colours, empties the last result and walks the geometry's units through the cell. The cells met
 * go through SetColorCellAround, which both colours and lists them.
 */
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
        boxHeight = levelData->BoxHeight();
        boxWidth = levelData->BoxWidth();
        gridSize = levelData->gridSize;
    }
}

void CellsAroundCellSelected::ReturnDefaultCellsSelected() {
    for (ICell* cell : gridCells.All())
        if (cell) cell->SetCellColor(ICell::CellColorType::Default_BKG);
}

// The returned reference is to the member result, so the next selection overwrites what a caller
// still holds.
CellsAroundData& CellsAroundCellSelected::CellsAroundSelected(int row, int col, ICell* selected) {
    ReturnDefaultCellsSelected();
    cellsAroundData.Clear();
    cellSelected = selected;
    ScanCellsAround(row, col, selected);
    return cellsAroundData;
}

void CellsAroundCellSelected::ScanCellsAround(int row, int col, ICell* /*selected*/) {
    if (!levelData) return;
    const auto& geometry = levelData->Geometry();
    // Units overlap. For a row, column and box on a 9 x 9 board, the 27 visits yield 21 distinct
    // cells, while each area list keeps its full 9.
    for (int unit : geometry.UnitsOfCell(row, col)) {
        const auto kind = AreaTypeOf(geometry.Unit(unit).kind);
        if (!kind) continue;
        for (const auto& cell : geometry.CellsOfUnit(unit)) SetColorCellAround(cell.row, cell.col, *kind);
    }
}

std::optional<CellsAreaType> CellsAroundCellSelected::AreaTypeOf(SudokuBoardCreator::BoardUnitKind kind) {
    switch (kind) {
        case SudokuBoardCreator::BoardUnitKind::Row:
            return CellsAreaType::Row;
        case SudokuBoardCreator::BoardUnitKind::Column:
            return CellsAreaType::Col;
        case SudokuBoardCreator::BoardUnitKind::Box:
            return CellsAreaType::Box;
        case SudokuBoardCreator::BoardUnitKind::Added:
            return CellsAreaType::Col;  // a cage: painted and waved like a line of cells
    }
    return std::nullopt;
}

void CellsAroundCellSelected::SetColorCellAround(int row, int col, CellsAreaType kind) {
    if (row == -1 || col == -1) {
        engine::Logger::Info("[SetCellSelected] row : ", row, "__", col);
        return;
    }
    ICell* cell = gridCells.Get(row, col);
    // A position with no view in the grid is neither painted nor listed.
    if (!cell) return;
    // A missing setting counts as off. Turning the highlight off changes only the colour: the
    // cells are still added to the result, so code that reads the areas works the same.
    const bool regionHighlight = enabledRegionHighlight && enabledRegionHighlight->GetValue();
    cell->SetCellColor(!regionHighlight    ? ICell::CellColorType::Default_BKG
                       : IsWrong(row, col) ? ICell::CellColorType::Wrong_BKG
                                           : ICell::CellColorType::SubSelected_BKG);
    cellsAroundData.Add(cell, kind);
}

// A wrong number keeps its warning colour inside the painted area: the region
// colour would hide it exactly where the player is looking.
bool CellsAroundCellSelected::IsWrong(int row, int col) const {
    return levelData && levelData->IsInside(row, col) && levelData->GetCellType(row, col) == CellType::Wrong;
}
