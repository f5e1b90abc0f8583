/*
 * Turns a digit into a note move on the selected cell: the record applies it first, and the view
 * and the hooks follow its outcome. The board supplies the grid on loading a game; it serves to
 * find the views of clashing cells.
 */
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

MoveSettings SudokuOutputFillNumberNote::Settings(bool autoRemoveNotes) const {
    MoveSettings settings;
    // A missing setting counts as off, so notes are then not held back.
    settings.preventMistakesInNotes =
        enabledPreventMistakeNoteSetting && enabledPreventMistakeNoteSetting->GetValue();
    settings.autoRemoveNotes = autoRemoveNotes;
    return settings;
}

MoveOutcome SudokuOutputFillNumberNote::FillNumberNoteEnabled(int number, bool /*undo*/,
                                                              ICell* cellSelected) {
    if (!cellSelected || !currentLevelData) return {};
    SudokuLevelData& record = currentLevelData->Current();
    const MoveOutcome outcome =
        record.Apply(Move::Note(cellSelected->GetRow(), cellSelected->GetCol(), number), Settings(false));
    // A clash leaves the selected view as it is: each cell named in the outcome plays its
    // animation, and the hook is raised once with the digit.
    if (outcome.refusal == MoveRefusal::NoteClashes) {
        for (const auto& clash : outcome.clashes)
            if (ICell* cell = gridCells.Get(clash.row, clash.col))
                cell->CellAnimation(ICell::CellAnimationName::CellNoteIncorrect);
        onIncorrectNumberCellNote.Invoke(number);
        return outcome;
    }
    // Has to stop every other refusal before the toggle below; a view toggled without the record
    // would show the opposite of it from then on.
    if (outcome.IsRefused()) return outcome;
    // The view toggles the same digit; a number it showed goes as the record's did.
    cellSelected->FillNumberNote(number, false, cellOutputNotePool);
    if (outcome.result == MoveResult::NoteSet)
        onFillNumberCellNote.Invoke(number);
    else
        onErasedNumberCellNote.Invoke(number);
    return outcome;
}

void SudokuOutputFillNumberNote::Reset() {
    if (cellOutputNotePool) cellOutputNotePool->ReturnAllObjectsToPool();
}
