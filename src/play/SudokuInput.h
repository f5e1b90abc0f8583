#pragma once
// The number pad's logic: which digit presses reach the board and how many of
// each digit are still missing. The buttons themselves are views
// (INumberInput) taken from a pool.
#include <any>
#include <map>
#include <utility>
#include <vector>

#include "board/GridCells.h"
#include "board/ICell.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "play/INumberInput.h"
#include "util/SceneEventParamData.h"

class FirstNumberInputActive;
class PoolsSceneBehaviour;
class BoolVariable;
class GameEventBoolDataTypeSO;
class GameEventIntDataTypeSO;
class SudokuLevelData;
class SudokuLevelDataSO;

class SudokuInput : public engine::Component {
public:
    static constexpr float DELAY_VISIBLE_BUTTONS = 0.3f;
    static constexpr float DELAY_LAYOUT_OFF = 0.5f;

    bool displayLogger = false;
    PoolsSceneBehaviour* numberButtonsPool = nullptr;
    // Switched off once the buttons have their places; null when the pad has none.
    engine::Component* layoutGroup = nullptr;
    SceneEventParamData onPointerDownExtended;  // argument: INumberInput*
    SceneEventParamData onPointerUpExtended;    // argument: INumberInput*
    // When set, a release that locks its digit places nothing.
    FirstNumberInputActive* firstNumberInput = nullptr;
    std::map<int, INumberInput*> numberInputCollection;
    int rowSelected = -1;
    int colSelected = -1;
    int gridSize = 0;
    BoolVariable* enabledCellNote = nullptr;
    BoolVariable* prevClickedAnimationPlaying = nullptr;
    GameEventIntDataTypeSO* evtThemeIndexChange = nullptr;
    GameEventBoolDataTypeSO* evtNoteCellEnabled = nullptr;
    SudokuLevelDataSO* currentLevelData = nullptr;
    GridCells gridCells;
    // The board listens here and carries out the move.
    engine::Event<int> FillNumberAction;
    engine::Event<int, bool> onVisibleNumberButton;

    void Awake() override;
    void OnDestroy() override;

    // Bound to the board's grid hook (the GridCells).
    void GetGridCellsOutput(const std::any& cells);
    void LoadContent();
    void Reset();
    // Bound to the selection: BoxedValues [row, col, ICell*].
    void OnCellSelected(const std::any& param);
    void SelectCell(int row, int col);
    void OnVisibleNumbersButton();
    void VisibleNumbersButtonRemain(int digit);
    // Every digit's button and count from the record, in this frame.
    void RefreshRemainingCounts();
    void UpdateNumButtonTheme(int currentThemeIndex);
    void OnPointerDown(INumberInput* button);
    void OnPointerUp(INumberInput* button);
    // A digit press: refused without a selection, out of range or on a clue or hint cell.
    void FillNumber(int number);
    // How many cells whose solution is `digit` show it, and how many there are.
    static std::pair<int, int> CorrectlyShown(const SudokuLevelData& record, int digit);

private:
    bool InputBlocked() const;
};
