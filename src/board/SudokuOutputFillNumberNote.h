#pragma once
// The note step of the board: toggles one note digit on the selected cell in
// the record and in the view, unless the prevent-mistakes setting refuses a
// digit that already stands in the cell's area.
#include <vector>

#include "engine/core/Component.h"
#include "shared/ISaveAndLoadData.h"
#include "util/ISearch.h"
#include "util/SceneEventCustom.h"

class ICell;
class PoolsSceneBehaviour;
class SudokuLevelDataSO;

class SudokuOutputFillNumberNote : public engine::Component {
public:
    ISearch<int, std::vector<ICell*>>* searchCellsSameNumber = nullptr;
    PoolsSceneBehaviour* cellOutputNotePool = nullptr;
    SceneEventCustom<int> onFillNumberCellNote;
    SceneEventCustom<int> onErasedNumberCellNote;
    SceneEventCustom<int> onIncorrectNumberCellNote;
    ISaveAndLoadData<bool>* enabledPreventMistakeNoteSetting = nullptr;
    SudokuLevelDataSO* currentLevelData = nullptr;

    void Awake() override;
    void FillNumberNoteEnabled(int number, bool undo, ICell* cellSelected);
    void Reset();
};
