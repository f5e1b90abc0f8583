#include "board/SudokuOutputFillNumberNote.h"

#include "board/ICell.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/PoolsSceneBehaviour.h"

void SudokuOutputFillNumberNote::Awake() {
    if (!enabledPreventMistakeNoteSetting)
        enabledPreventMistakeNoteSetting = SearchDataFromResourcesFolder::Get<ISaveAndLoadData<bool>>(
            ResourcesPathGame::ENABLED_PREVENT_MISTAKES_NOTE_SAVE_AND_LOAD_DATA);
    if (!currentLevelData)
        currentLevelData =
            SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
}

void SudokuOutputFillNumberNote::FillNumberNoteEnabled(int number, bool undo, ICell* cellSelected) {
    if (!cellSelected || !currentLevelData) return;
    SudokuLevelData& record = currentLevelData->Current();
    const int row = cellSelected->GetRow();
    const int col = cellSelected->GetCol();
    if (!record.IsInside(row, col)) return;
    // The record keeps no notes on clues; the view must not show one either.
    const CellType type = record.GetCellType(row, col);
    if (type == CellType::Clue || type == CellType::Hint) return;
    if (enabledPreventMistakeNoteSetting && enabledPreventMistakeNoteSetting->GetValue() &&
        searchCellsSameNumber) {
        const std::vector<ICell*> sameNumber = searchCellsSameNumber->Search(number);
        if (!sameNumber.empty()) {
            for (ICell* cell : sameNumber) cell->CellAnimation(ICell::CellAnimationName::CellNoteIncorrect);
            onIncorrectNumberCellNote.Invoke(number);
            return;
        }
    }
    const bool added = record.FillNumberToCellNote(row, col, number);
    cellSelected->FillNumberNote(number, undo, cellOutputNotePool);
    if (added)
        onFillNumberCellNote.Invoke(number);
    else
        onErasedNumberCellNote.Invoke(number);
}

void SudokuOutputFillNumberNote::Reset() {
    if (cellOutputNotePool) cellOutputNotePool->ReturnAllObjectsToPool();
}
