#pragma once
// The board: a pool of cell views, the grid built for the level in play, and
// the move handlers on the selected cell (place, note, erase, undo, hint).
// Each handler hands its move to the level record, which applies it by the
// rules and makes the undo entry; the handler then redraws the cells the
// outcome names and raises the hooks. No view writes the record.
#include <vector>

#include "board/GridCells.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "puzzle/Move.h"
#include "puzzle/MoveOutcome.h"
#include "shared/ISaveAndLoadData.h"
#include "shared/IVariable.h"
#include "util/SceneEventData.h"
#include "util/SceneEventParamData.h"

namespace engine {
class SceneObject;
}
class BoardGridBuilder;
class ICell;
class IRuleVariantDispatcher;
class PoolsSceneBehaviour;
class SudokuLevelData;
class SudokuLevelDataSO;
class SudokuOutputCellsSelected;
class SudokuOutputFillNumberNote;

class SudokuOutput : public engine::Component {
public:
    static constexpr int AMOUNT_POOL_CELL = 81;

    bool displayLogger = false;
    float delayedHideAllCells = 0.4f;
    PoolsSceneBehaviour* cellOutputPool = nullptr;
    PoolsSceneBehaviour* cellOutputNotePool = nullptr;
    PoolsSceneBehaviour* effectHintPool = nullptr;
    BoardGridBuilder* gridRegister = nullptr;
    IRuleVariantDispatcher* sudokuGameModeFactory = nullptr;
    // Where the cell views live; the grid builder's placeholders share its space.
    engine::SceneObject* cellsParent = nullptr;

    SceneEventParamData onGetGridCells;       // GridCells
    SceneEventParamData onFillNumberCorrect;  // BoxedValues{ICell*, bool completed}
    SceneEventData onFillNumberWrong;
    SceneEventData onUndoClickedExtended;
    SceneEventData onEraserClickedExtended;
    SceneEventData onResetExtended;
    SceneEventData onCellSelectedNull;
    // After the player's own tap of a cell has selected it; an undo selects
    // its cell without it.
    SceneEventData onCellTappedExtended;
    SceneEventData onUsedHintSuccess;
    SceneEventData onUsedHintFailed;

    int gridSize = 0;
    int boxHeight = 0;
    int boxWidth = 0;
    std::vector<ICell*> allCellsOutput;
    std::vector<ICell*> cellsOutputPlaying;
    GridCells gridCells;
    SudokuLevelDataSO* currentLevelData = nullptr;
    IVariable<bool>* enabledCellNote = nullptr;
    ISaveAndLoadData<bool>* enabledAutoRemoveNotes = nullptr;
    // The number pad's digit notification (FillNumberAction).
    engine::Event<int>* sudokuInput = nullptr;
    SudokuOutputCellsSelected* sudokuCellsSelected = nullptr;
    SudokuOutputFillNumberNote* sudokuOutputFillNumberNote = nullptr;
    int countCellOutputPool = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadContent();
    void FillNumberToCell(int number);
    void OnEraserClicked();
    void OnUndoClicked();
    void OnHintBooster();
    void Reset();
    void OnCellClicked(int row, int col);
    // A finger on a cell: selects it, then raises onCellTappedExtended.
    void OnCellTapped(int row, int col);
    ICell* GetCellSelected() const;

    void FillNumberNoteDisable(int number, bool undo);
    void CellLoadContent(int row, int col, float cellSize, engine::SceneObject& placeholder);
    // Takes the cell views a game needs; the board's start does it.
    void FillCellPool();
    bool IsHintPlaying() const { return hintCell != nullptr; }
    // A hint whose light still plays lands at once, paid, so leaving the game
    // saves it; with nothing in flight this does nothing.
    void FinishMoveInFlight();
    // A move made for the player (an explained step): applied by the record's rules and
    // shown as the same move from the pad or the eraser would be.
    void PlayMove(const Move& move);
    // What the newest move did (a refused one included).
    const MoveOutcome& LastOutcome() const { return lastOutcome; }

private:
    void FindCompanions();
    static void PlaceOnSlot(engine::SceneObject& cellObject, const engine::SceneObject& slot);
    void SubscribeDigits();
    ICell* TakeCellView();
    MoveSettings Settings() const;
    MoveOutcome ApplyMove(SudokuLevelData& record, const Move& move);
    // The cell view shows what the record holds: its notes, or its number.
    void RedrawCell(int row, int col);
    void ShowNumber(const MoveOutcome& outcome);
    void ShowErase(const MoveOutcome& outcome);
    void FinishHint(ICell* cell);
    engine::Routine HideAllCellsLater();
    SudokuLevelData* Record() const;

    bool digitsSubscribed = false;
    ICell* hintCell = nullptr;
    MoveOutcome lastOutcome;
};
