/*
 * Shows the level record on a reused set of cell views and turns the player's input into moves on
 * that record. Loading a game has the grid builder raise its slots, puts a view on each and shares
 * the filled grid with the rule dispatcher, the note step and the grid hook. A handler takes the
 * selected cell, has the record apply the move, then redraws from the record and raises hooks. A
 * hint waits in hintCell while its light plays and reaches the record when it is finished. Reset
 * has to run between two games, since it rewinds the view counter.
 */
#include "board/SudokuOutput.h"

#include <algorithm>

#include "board/BoardGridBuilder.h"
#include "board/CellOutput.h"
#include "board/ICell.h"
#include "board/IRuleVariantDispatcher.h"
#include "board/SudokuOutputCellsSelected.h"
#include "board/SudokuOutputFillNumberNote.h"
#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TweenAnimation.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/BoxedValues.h"
#include "shared/ISaveAndLoadData.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/PoolsSceneBehaviour.h"
#include "util/StringUtility.h"

void SudokuOutput::Awake() {
    if (!currentLevelData)
        currentLevelData =
            SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
    if (!enabledCellNote)
        enabledCellNote =
            SearchDataFromResourcesFolder::Get<IVariable<bool>>(ResourcesPathGame::NOTE_CELL_ENABLED);
    if (!enabledAutoRemoveNotes)
        enabledAutoRemoveNotes = SearchDataFromResourcesFolder::Get<ISaveAndLoadData<bool>>(
            ResourcesPathGame::ENABLED_AUTO_REMOVE_NOTES_SAVE_AND_LOAD_DATA);
    FindCompanions();
}

// Runs in Awake and again in Start, so companions added in between are still found. It leaves
// cellsParent non-null, which the pool calls rely on when they dereference it.
void SudokuOutput::FindCompanions() {
    if (!sudokuOutputFillNumberNote)
        sudokuOutputFillNumberNote = Object().GetComponentInChildren<SudokuOutputFillNumberNote>(true);
    if (!sudokuCellsSelected)
        sudokuCellsSelected = Object().GetComponentInChildren<SudokuOutputCellsSelected>(true);
    if (!cellsParent) cellsParent = &Object();
}

// Everything the board needs is in place at its start: the companions were
// created with it and the pool hands out views on demand. A game requested in
// the very first frames is shown and played at once.
void SudokuOutput::Start() {
    FindCompanions();
    FillCellPool();
    SubscribeDigits();
}

// Does nothing once views exist. A view the pool fails to deliver is left out, not stored as null,
// so loops over allCellsOutput can dereference every entry.
void SudokuOutput::FillCellPool() {
    if (!allCellsOutput.empty() || !cellOutputPool) return;
    for (int i = 0; i < AMOUNT_POOL_CELL; ++i)
        if (ICell* cell = cellOutputPool->GetObjectPool<CellOutput>(*cellsParent))
            allCellsOutput.push_back(cell);
}

// Without a pad the flag stays false and a later call can still subscribe. Removing the handler
// first keeps it registered once, so a digit is not applied twice.
void SudokuOutput::SubscribeDigits() {
    if (!sudokuInput || digitsSubscribed) return;
    sudokuInput->Unsubscribe({this, &SudokuOutput::FillNumberToCell});
    sudokuInput->Subscribe({this, &SudokuOutput::FillNumberToCell});
    digitsSubscribed = true;
}

void SudokuOutput::OnDestroy() {
    if (sudokuInput && digitsSubscribed) sudokuInput->Unsubscribe({this, &SudokuOutput::FillNumberToCell});
}

SudokuLevelData* SudokuOutput::Record() const {
    return currentLevelData ? &currentLevelData->Current() : nullptr;
}

ICell* SudokuOutput::GetCellSelected() const {
    return sudokuCellsSelected ? sudokuCellsSelected->GetCellSelected() : nullptr;
}

// Needs the view counter at zero, as a new board has it and Reset leaves it. The views in play are
// then the first entries of allCellsOutput: a 6 by 6 grid takes entries 0 to 35, and the closing
// loop hides 36 to 80 of a pool of 81.
void SudokuOutput::LoadContent() {
    SudokuLevelData* record = Record();
    if (!record || !record->HasGame()) {
        engine::Logger::Error("[SudokuOutput] No level to show");
        return;
    }
    gridSize = record->gridSize;
    boxHeight = record->BoxHeight();
    boxWidth = record->BoxWidth();
    // Both collections start empty because CellLoadContent fills them while CreateGrid runs. A
    // pending hint is forgotten, as its view may now serve another cell.
    cellsOutputPlaying.clear();
    gridCells = GridCells(gridSize, gridSize);
    hintCell = nullptr;
    if (gridRegister) {
        gridRegister->CellDataAction.Unsubscribe({this, &SudokuOutput::CellLoadContent});
        gridRegister->CellDataAction.Subscribe({this, &SudokuOutput::CellLoadContent});
        gridRegister->CreateGrid(gridSize, gridSize);
    }
    // Shared after CreateGrid has filled the grid; earlier, the receivers would get empty slots.
    if (sudokuGameModeFactory) sudokuGameModeFactory->SetGridCells(gridCells);
    if (sudokuOutputFillNumberNote) sudokuOutputFillNumberNote->gridCells = gridCells;
    onGetGridCells.Invoke(gridCells);
    // The grid has raised every cell by now: the views left over stay hidden.
    for (std::size_t i = cellsOutputPlaying.size(); i < allCellsOutput.size(); ++i)
        allCellsOutput[i]->CellObject().SetActive(false);
}

// Hands out views in list order. A grid that needs more than the list holds, such as an 82nd view
// at index 81, takes one from the pool and appends it. Null means the pool is missing or gave
// none.
ICell* SudokuOutput::TakeCellView() {
    const auto index = static_cast<std::size_t>(countCellOutputPool++);
    if (index < allCellsOutput.size()) {
        allCellsOutput[index]->CellObject().SetActive(true);
        return allCellsOutput[index];
    }
    ICell* cell = cellOutputPool ? cellOutputPool->GetObjectPool<CellOutput>(*cellsParent) : nullptr;
    if (cell) allCellsOutput.push_back(cell);
    return cell;
}

void SudokuOutput::CellLoadContent(int row, int col, float cellSize, engine::SceneObject& placeholder) {
    ICell* cell = TakeCellView();
    SudokuLevelData* record = Record();
    if (!cell || !record) return;
    gridCells.Set(row, col, cell);
    cellsOutputPlaying.push_back(cell);
    engine::SceneObject* cellObject = &cell->CellObject();
    PlaceOnSlot(*cellObject, placeholder);
    cellObject->SetName("cell_" + std::to_string(row) + "_" + std::to_string(col));
    const int number = record->GetNumberToCellOutput(row, col);
    cell->LoadContent(row, col);
    const CellType type = record->GetCellType(row, col);
    const std::vector<int> notes = record->SearchCellData(row, col).notesNumber;
    if (notes.empty()) {
        cell->FillNumber(number, false, type);
    } else {
        for (int digit : notes) cell->FillNumberNote(digit, false, cellOutputNotePool);
    }
    // Fits the view into the slot without distortion by taking the smaller ratio: a 112 by 140
    // view in a slot of 112 gives min(1, 0.8) = 0.8. An empty size is skipped, as it would divide
    // by zero.
    const auto& size = cell->CellRect().sizeDelta;
    if (size.x > 0 && size.y > 0) cell->SetLocalScale(std::min(cellSize / size.x, cellSize / size.y));
    // Views are reused from game to game, so the old handler goes first; otherwise one tap would
    // be handled twice.
    cell->UnsubscribeCellClicked({this, &SudokuOutput::OnCellTapped});
    cell->SubscribeCellClicked({this, &SudokuOutput::OnCellTapped});
}

// The grid lays a placeholder out before it raises its cell.
void SudokuOutput::PlaceOnSlot(engine::SceneObject& cellObject, const engine::SceneObject& slot) {
    // Puts the view's centre on the slot's centre, reading the slot's position as its corner with
    // the smallest x and y: a 112 by 112 slot at (224, 112) gives (280, 168). The centre pivot
    // belongs to that sum.
    auto& layout = cellObject.Layout();
    const auto& target = slot.Layout();
    layout.anchorMin = target.anchorMin;
    layout.anchorMax = target.anchorMax;
    layout.pivot = {0.5f, 0.5f};
    layout.anchoredPosition = {target.anchoredPosition.x + target.sizeDelta.x * 0.5f,
                               target.anchoredPosition.y + target.sizeDelta.y * 0.5f};
}

void SudokuOutput::FillNumberToCell(int number) {
    ICell* cell = GetCellSelected();
    if (!cell) {
        onCellSelectedNull.Invoke();
        return;
    }
    // The note step applies its move to the record itself, bypassing ApplyMove, so its outcome is
    // stored here to keep LastOutcome up to date.
    if (enabledCellNote && enabledCellNote->GetValue()) {
        if (sudokuOutputFillNumberNote)
            lastOutcome = sudokuOutputFillNumberNote->FillNumberNoteEnabled(number, true, cell);
    } else {
        FillNumberNoteDisable(number, true);
    }
}

MoveOutcome SudokuOutput::ApplyMove(SudokuLevelData& record, const Move& move) {
    lastOutcome = record.Apply(move, Settings());
    return lastOutcome;
}

// The false handed to the note step does not last: the board's own auto-remove setting replaces
// it. A missing setting counts as off.
MoveSettings SudokuOutput::Settings() const {
    MoveSettings settings =
        sudokuOutputFillNumberNote ? sudokuOutputFillNumberNote->Settings(false) : MoveSettings{};
    settings.autoRemoveNotes = enabledAutoRemoveNotes && enabledAutoRemoveNotes->GetValue();
    return settings;
}

void SudokuOutput::FillNumberNoteDisable(int number, bool /*undo*/) {
    ICell* cell = GetCellSelected();
    SudokuLevelData* record = Record();
    if (!cell || !record) return;
    const MoveOutcome outcome = ApplyMove(*record, Move::Place(cell->GetRow(), cell->GetCol(), number));
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText(
            engine::Logger::Concat("[SudokuOutput][UpdateNumberToCellOutput] _canFillNumber : ",
                                   outcome.PlacedANumber() ? "True" : "False", " -- Number : ", number),
            230, 172, 0));
    if (outcome.IsRefused()) return;
    if (outcome.result == MoveResult::Erased) {
        // Tapping a wrong digit again takes it away, as the eraser would.
        ShowErase(outcome);
        return;
    }
    ShowNumber(outcome);
}

void SudokuOutput::PlayMove(const Move& move) {
    SudokuLevelData* record = Record();
    if (!record) return;
    const MoveOutcome outcome = ApplyMove(*record, move);
    if (outcome.IsRefused()) return;
    // Branches on the kind requested, not on the result. A note toggle only redraws its cell and
    // raises no hook, unlike an erase or a digit.
    switch (move.kind) {
        case MoveKind::Erase:
            ShowErase(outcome);
            break;
        case MoveKind::ToggleNote:
            RedrawCell(outcome.row, outcome.col);
            break;
        default:
            ShowNumber(outcome);
            break;
    }
}

void SudokuOutput::RedrawCell(int row, int col) {
    SudokuLevelData* record = Record();
    ICell* cell = gridCells.Get(row, col);
    if (!cell || !record || !record->IsInside(row, col)) return;
    // Notes are cleared first because FillNumberNote toggles: a label still on the view would be
    // switched off instead of drawn. With notes {2, 5} the number goes in as -1 and then 2 and 5
    // are added; without notes the record's number is shown.
    cell->RemoveAllNumbersNote();
    const CellType type = record->GetCellType(row, col);
    const std::vector<int>& notes = record->SearchCellData(row, col).notesNumber;
    cell->FillNumber(notes.empty() ? record->GetNumberToCellOutput(row, col) : -1, false, type);
    for (int digit : notes) cell->FillNumberNote(digit, false, cellOutputNotePool);
}

void SudokuOutput::ShowNumber(const MoveOutcome& outcome) {
    RedrawCell(outcome.row, outcome.col);
    for (const auto& cell : outcome.notesRemoved) RedrawCell(cell.row, cell.col);
    ICell* cell = gridCells.Get(outcome.row, outcome.col);
    // The highlight compares digits on the views, so it follows the redraws. Every result except
    // PlacedWrong then goes on to the correct hook, including an undo that leaves the cell
    // emptied.
    if (sudokuCellsSelected)
        sudokuCellsSelected->HighlightSameNumberCellSelected(cell ? cell->NumberOnCell() : -1);
    if (outcome.result == MoveResult::PlacedWrong) {
        onFillNumberWrong.Invoke();
        return;
    }
    if (displayLogger) engine::Logger::Info("Level Completed ", outcome.solved ? "True" : "False");
    // The selection's OnFillNumberCorrect unpacks this pair by position and exact type: the ICell
    // pointer first, the bool second.
    onFillNumberCorrect.Invoke(BoxedValues{cell, outcome.solved});
}

void SudokuOutput::ShowErase(const MoveOutcome& outcome) {
    if (displayLogger && outcome.undoEntryAdded) engine::Logger::Info("[EraserCell] Number Cell ", outcome.number);
    // Redrawn before the refresh, which compares the digits on the views and would otherwise still
    // find the erased one.
    RedrawCell(outcome.row, outcome.col);
    // The cells the erased digit clashed with lose their marks.
    if (sudokuCellsSelected) sudokuCellsSelected->RefreshSelection();
    onEraserClickedExtended.Invoke();
}

void SudokuOutput::OnEraserClicked() {
    ICell* cell = GetCellSelected();
    SudokuLevelData* record = Record();
    if (!cell || !record) {
        onCellSelectedNull.Invoke();
        return;
    }
    const MoveOutcome outcome = ApplyMove(*record, Move::Erase(cell->GetRow(), cell->GetCol()));
    if (!outcome.IsRefused()) ShowErase(outcome);
}

void SudokuOutput::OnUndoClicked() {
    SudokuLevelData* record = Record();
    if (!record) return;
    const MoveOutcome outcome = ApplyMove(*record, Move::Undo());
    if (outcome.IsRefused()) return;
    // Selecting the undone cell first centres the repaint on it. If it was selected already,
    // CellClicked returns early, so the cases below do their own repaint.
    OnCellClicked(outcome.row, outcome.col);
    switch (outcome.result) {
        case MoveResult::NotesRestored:
            RedrawCell(outcome.row, outcome.col);
            if (sudokuCellsSelected) sudokuCellsSelected->RefreshSelection();
            break;
        case MoveResult::PlacedCorrect:
        case MoveResult::PlacedWrong:
        case MoveResult::Emptied:
            ShowNumber(outcome);
            break;
        default:
            break;
    }
    onUndoClickedExtended.Invoke();
}

void SudokuOutput::OnHintBooster() {
    ICell* cell = GetCellSelected();
    SudokuLevelData* record = Record();
    if (!cell || !record) {
        onCellSelectedNull.Invoke();
        return;
    }
    const Move hint = Move::Hint(cell->GetRow(), cell->GetCol());
    if (record->RefusalOf(hint) != MoveRefusal::None) {
        onUsedHintFailed.Invoke();
        return;
    }
    // One hint at a time: a second tap during the effect would spend another booster.
    if (hintCell) return;
    auto* effect =
        effectHintPool ? effectHintPool->GetObjectPool<engine::TweenAnimation>(*cellsParent) : nullptr;
    if (!effect) {
        FinishHint(cell);
        return;
    }
    hintCell = cell;
    auto& layout = effect->Object().Layout();
    const auto& cellLayout = cell->CellObject().Layout();
    layout.anchorMin = cellLayout.anchorMin;
    layout.anchorMax = cellLayout.anchorMax;
    layout.anchoredPosition = cellLayout.anchoredPosition;
    // A light that ends after its hint was finished early, or after the game
    // was reset, places nothing.
    effect->Play([this, cell] {
        if (hintCell == cell) FinishHint(cell);
    });
}

// The hint is paid in the frame its digit lands, so the save of that frame
// holds both: a game stopped while the light plays has neither.
void SudokuOutput::FinishHint(ICell* cell) {
    // Cleared ahead of every exit below, so the light's late end finds no pending hint and a new
    // one can start even if this one is refused.
    hintCell = nullptr;
    SudokuLevelData* record = Record();
    if (!record || gridCells.Get(cell->GetRow(), cell->GetCol()) != cell) return;
    // The hinted cell, even if the player has moved the selection meanwhile.
    const MoveOutcome outcome = ApplyMove(*record, Move::Hint(cell->GetRow(), cell->GetCol()));
    // The record judges the hint a second time, because the cell may have changed while the light
    // played. A refusal now ends it before the success hook.
    if (outcome.IsRefused()) return;
    // Raised before ShowNumber, so the hint is paid before listeners hear of a solved board.
    onUsedHintSuccess.Invoke();
    ShowNumber(outcome);
}

// Belongs before Reset, which forgets a pending hint without placing or paying it.
void SudokuOutput::FinishMoveInFlight() {
    if (hintCell) FinishHint(hintCell);
}

void SudokuOutput::Reset() {
    countCellOutputPool = 0;
    hintCell = nullptr;
    StartRoutine(HideAllCellsLater());
    onResetExtended.Invoke();
}

// With the default delay the views keep their content for 0.4 s after Reset. The list is read when
// the wait ends, so views added meanwhile are reset too.
engine::Routine SudokuOutput::HideAllCellsLater() {
    co_await engine::WaitSeconds{delayedHideAllCells};
    for (ICell* cell : allCellsOutput) cell->Reset();
}

// Tapping the selected cell again still raises the hook, although CellClicked returns early in
// that case.
void SudokuOutput::OnCellTapped(int row, int col) {
    OnCellClicked(row, col);
    onCellTappedExtended.Invoke();
}

void SudokuOutput::OnCellClicked(int row, int col) {
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText(
            engine::Logger::Concat("Cell Clicked  : ", row, "--", col), 0, 230, 115));
    if (sudokuCellsSelected) sudokuCellsSelected->CellClicked(row, col);
}
