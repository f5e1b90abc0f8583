/*
 * Keeps track of the selected cell and paints the board around it. A click stores the position,
 * moves the ring, raises the selection hook, fetches the cell's area from the rule dispatcher and
 * repaints, using the digits on the views and the wrong marks in the record. A correct number is
 * checked against the units of its cell, and completed ones play a wave. Awake and SetGrid come
 * first, and ReturnDefaultAllCells belongs between games, since a selection outlives a change of
 * grid.
 */
#include "board/SudokuOutputCellsSelected.h"

#include "board/CellsAroundCellSelected.h"
#include "board/CellsFillCorrectAnimation.h"
#include "board/ICell.h"
#include "board/IRuleVariantDispatcher.h"
#include "engine/core/Logger.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/BoxedValues.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/PoolsSceneBehaviour.h"
#include "util/StringUtility.h"

namespace {
using ColorType = ICell::CellColorType;
}

void SudokuOutputCellsSelected::Awake() {
    if (!currentLevelData)
        currentLevelData =
            SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
    if (!enabledRegionHighlight)
        enabledRegionHighlight = SearchDataFromResourcesFolder::Get<ISaveAndLoadData<bool>>(
            ResourcesPathGame::ENABLED_REGION_HIGHLIGHT_SAVE_AND_LOAD_DATA);
    if (!enabledHighlightSameNumber)
        enabledHighlightSameNumber = SearchDataFromResourcesFolder::Get<ISaveAndLoadData<bool>>(
            ResourcesPathGame::ENABLED_HIGHLIGHT_SAME_NUMBER_SAVE_AND_LOAD_DATA);
    // From here on the pointer has an area behind it, so Search and the highlight can read it
    // without a null check.
    cellAroundData = &emptyArea;
}

void SudokuOutputCellsSelected::LoadContent(const std::any& param) {
    // The pointer form of any_cast gives null for another type, so an argument that is not a grid
    // is ignored instead of throwing.
    if (const auto* grid = std::any_cast<GridCells>(&param)) SetGrid(*grid);
}

void SudokuOutputCellsSelected::SetGrid(const GridCells& grid) {
    gridCells = grid;
    if (currentLevelData) {
        const SudokuLevelData& record = currentLevelData->Current();
        gridSize = record.gridSize;
        boxHeight = record.BoxHeight();
        boxWidth = record.BoxWidth();
    }
}

void SudokuOutputCellsSelected::CellClicked(int row, int col) {
    const bool samePosition = row == rowSelected && col == colSelected;
    if (!samePosition && displayLogger)
        engine::Logger::Info(
            StringUtility::ColorText("[SudokuOutput] [Reset Cells Selected]: ", 230, 172, 0));
    // A repeated click ends here with no hook and no repaint, so code that changes digits under an
    // unchanged selection has to ask for the repaint itself.
    if (samePosition) {
        if (displayLogger)
            engine::Logger::Info(
                StringUtility::ColorText(engine::Logger::Concat("Cell Selected Failed 2 : ", row, "__",
                                                                rowSelected, "-----", col, "__", colSelected),
                                         230, 57, 0));
        return;
    }
    rowSelected = row;
    colSelected = col;
    // The ring moves first because that step sets cellSelected, which the hook and the repaint
    // both use.
    MoveRing(gridCells.Get(row, col));
    onCellSelectedExtended.Invoke(BoxedValues{row, col, cellSelected});
    UpdateSelection();
}

void SudokuOutputCellsSelected::MoveRing(ICell* selected) {
    if (cellSelected && cellSelected != selected) cellSelected->SetSelectedRing(false);
    cellSelected = selected;
    if (cellSelected) cellSelected->SetSelectedRing(true);
}

void SudokuOutputCellsSelected::RefreshSelection() {
    UpdateSelection();
}

void SudokuOutputCellsSelected::UpdateSelection() {
    if (rowSelected == -1 || colSelected == -1) return;
    // The address is kept for later repaints and for Search, so the area the dispatcher returns
    // has to outlive this call.
    cellAroundData = sudokuGameModeFactory
                         ? &sudokuGameModeFactory->CellsAroundSelected(rowSelected, colSelected, cellSelected)
                         : &emptyArea;
    HighlightSameNumberCellSelected(cellSelected ? cellSelected->NumberOnCell() : -1);
}

void SudokuOutputCellsSelected::HighlightSameNumberCellSelected(int number) {
    if (rowSelected == -1 || colSelected == -1) return;
    if (!enabledHighlightSameNumber || !enabledHighlightSameNumber->GetValue()) {
        // Whatever the highlight settings, the player sees which cell is selected.
        if (cellSelected) cellSelected->SetCellColor(ColorType::MainSelected_BKG);
        return;
    }
    const SudokuLevelData* record = currentLevelData ? &currentLevelData->Current() : nullptr;
    // Wrongness comes from the record, while digits come from the views. Without a record, or
    // outside its grid, a cell counts as Empty and so not as wrong.
    auto typeOf = [record](const ICell* cell) {
        return record && record->IsInside(cell->GetRow(), cell->GetCol())
                   ? record->GetCellType(cell->GetRow(), cell->GetCol())
                   : CellType::Empty;
    };
    // Two passes, the later one overriding. With a correct 5 selected, another correct 5 ends as
    // Highlight_BKG outside the area but SubSelected_BKG inside it; with a wrong 5 selected, the
    // 5s inside turn Wrong_BKG. A number of -1 matches nothing here. The selected cell gets its
    // colour in the second pass, so the area has to contain it.
    for (ICell* cell : gridCells.All()) {
        if (!cell || cell == cellSelected) continue;
        if (number > 0 && cell->NumberOnCell() == number)
            cell->SetCellColor(typeOf(cell) == CellType::Wrong ? ColorType::Wrong_BKG
                                                               : ColorType::Highlight_BKG);
        else
            cell->SetCellColor(ColorType::Default_BKG);
    }
    const bool selectedWrong = cellSelected && typeOf(cellSelected) == CellType::Wrong;
    for (ICell* cell : cellAroundData->cells) {
        if (cell == cellSelected)
            cell->SetCellColor(ColorType::MainSelected_BKG);
        else if ((selectedWrong && cell->NumberOnCell() == number) || typeOf(cell) == CellType::Wrong)
            cell->SetCellColor(ColorType::Wrong_BKG);  // wrong wins over the area's colour
        else
            cell->SetCellColor(ColorType::SubSelected_BKG);
    }
}

void SudokuOutputCellsSelected::PaintAll(int colorType) {
    for (ICell* cell : gridCells.All())
        if (cell) cell->SetCellColor(static_cast<ColorType>(colorType));
}

void SudokuOutputCellsSelected::ReturnDefaultAllCells() {
    PaintAll(static_cast<int>(ColorType::Default_BKG));
    rowSelected = -1;
    colSelected = -1;
    // Goes through MoveRing while cellSelected still names the old cell; setting the field to null
    // directly would leave that ring on.
    MoveRing(nullptr);
    cellAroundData = &emptyArea;
    emptyArea.Clear();
    // The cast boxes an ICell pointer; a bare nullptr has a type of its own, and a listener's
    // any_cast to ICell* would fail.
    onCellSelectedExtended.Invoke(BoxedValues{-1, -1, static_cast<ICell*>(nullptr)});
}

// Resets colours alone. Position, ring and area stay, so RefreshSelection can paint the selection
// again.
void SudokuOutputCellsSelected::ReturnDefaultCellsSelected() {
    PaintAll(static_cast<int>(ColorType::Default_BKG));
}

// Covers the area of the selected cell, not the whole board, and finds nothing while no area is
// set.
std::vector<ICell*> SudokuOutputCellsSelected::Search(int number) {
    std::vector<ICell*> found;
    for (ICell* cell : cellAroundData->cells)
        if (cell->NumberOnCell() == number) found.push_back(cell);
    return found;
}

void SudokuOutputCellsSelected::SetCellsAreaColor(ICell* cell, int subColor, int mainColor) {
    if (!cell) return;
    cell->SetCellColor(static_cast<ColorType>(cell == cellSelected ? mainColor : subColor));
}

void SudokuOutputCellsSelected::OnFillNumberCorrect(const std::any& param) {
    const auto* values = std::any_cast<BoxedValues>(&param);
    if (!values || values->size() < 2) return;
    const auto* cell = std::any_cast<ICell*>(&(*values)[0]);
    const auto* completed = std::any_cast<bool>(&(*values)[1]);
    // A solved board stops here, so its last digit starts no area waves.
    if (!cell || !completed || *completed) return;
    if (!sudokuGameModeFactory || !currentLevelData) return;
    const SudokuLevelData& record = currentLevelData->Current();
    const int row = (*cell)->GetRow();
    const int col = (*cell)->GetCol();
    // The units of the placed cell that its number completed, by the variant's condition.
    const auto& geometry = record.Geometry();
    bool completedArea = false;
    for (int unit : geometry.UnitsOfCell(row, col)) {
        const auto kind = CellsAroundCellSelected::AreaTypeOf(geometry.Unit(unit).kind);
        if (!kind) continue;
        std::vector<ICell*> cells;
        for (const auto& place : geometry.CellsOfUnit(unit))
            cells.push_back(gridCells.Get(place.row, place.col));
        // A digit that completes both its row and its box passes here twice and plays two waves,
        // yet the hook after the loop is raised once.
        if (!sudokuGameModeFactory->CheckCellsPlayAnimationFillCorrect(*kind, cells, record)) continue;
        PlayAreaWave(cells, *cell);
        completedArea = true;
    }
    if (completedArea) onAreaCompletedExtended.Invoke();
}

// A missing pool or wave just skips the animation; the caller still counts the area, so the
// completion hook is raised all the same.
void SudokuOutputCellsSelected::PlayAreaWave(const std::vector<ICell*>& cells, ICell* cell) {
    if (!cellsAnimationPool) return;
    auto* wave = cellsAnimationPool->GetObjectPool<CellsFillCorrectAnimation>();
    if (!wave) return;
    wave->SetAnimationVariable(BoxedValues{cells, cell});
    wave->Play(nullptr);
}
