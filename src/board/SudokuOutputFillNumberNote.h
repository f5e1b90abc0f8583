#pragma once
// The note step of the board: asks the record to toggle one note digit on the
// selected cell and shows what it did. With the prevent-mistakes setting the
// record refuses a digit that already stands in the cell's units; the cells
// that show it then flash.
#include "board/GridCells.h"
#include "engine/core/Component.h"
#include "puzzle/Move.h"
#include "puzzle/MoveOutcome.h"
#include "shared/ISaveAndLoadData.h"
#include "util/SceneEventCustom.h"

class ICell;
class PoolsSceneBehaviour;
class SudokuLevelDataSO;

class SudokuOutputFillNumberNote : public engine::Component {
public:
    // The board in play, for the cells that flash on a refused note.
    GridCells gridCells;
    PoolsSceneBehaviour* cellOutputNotePool = nullptr;
    SceneEventCustom<int> onFillNumberCellNote;
    SceneEventCustom<int> onErasedNumberCellNote;
    SceneEventCustom<int> onIncorrectNumberCellNote;
    ISaveAndLoadData<bool>* enabledPreventMistakeNoteSetting = nullptr;
    SudokuLevelDataSO* currentLevelData = nullptr;

    void Awake() override;
    // `undo` is kept for the callers of the note step; the record makes every undo entry.
    MoveOutcome FillNumberNoteEnabled(int number, bool undo, ICell* cellSelected);
    MoveSettings Settings(bool autoRemoveNotes) const;
    void Reset();
};
