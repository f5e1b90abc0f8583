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
#include "play/Timer.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/BoxedValues.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/PoolsSceneBehaviour.h"
#include "util/StringUtility.h"

namespace {
constexpr float SETTLE_SECONDS = 0.02f;
}

void SudokuOutput::Awake() {
    if (!currentLevelData)
        currentLevelData =
            SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
    if (!enabledCellNote)
        enabledCellNote =
            SearchDataFromResourcesFolder::Get<IVariable<bool>>(ResourcesPathGame::NOTE_CELL_ENABLED);
    FindCompanions();
}

void SudokuOutput::FindCompanions() {
    if (!sudokuOutputFillNumberNote)
        sudokuOutputFillNumberNote = Object().GetComponentInChildren<SudokuOutputFillNumberNote>(true);
    if (!sudokuCellsSelected)
        sudokuCellsSelected = Object().GetComponentInChildren<SudokuOutputCellsSelected>(true);
    if (!cellsParent) cellsParent = &Object();
}

void SudokuOutput::Start() {
    StartRoutine(StartBoard());
}

engine::Routine SudokuOutput::StartBoard() {
    FindCompanions();
    co_await engine::WaitSeconds{SETTLE_SECONDS};
    FillCellPool();
    co_await engine::WaitSeconds{SETTLE_SECONDS};
    SubscribeDigits();
}

void SudokuOutput::FillCellPool() {
    if (!allCellsOutput.empty() || !cellOutputPool) return;
    for (int i = 0; i < AMOUNT_POOL_CELL; ++i)
        if (ICell* cell = cellOutputPool->GetObjectPool<CellOutput>(*cellsParent))
            allCellsOutput.push_back(cell);
}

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

void SudokuOutput::LoadContent() {
    SudokuLevelData* record = Record();
    if (!record || !record->HasGame()) {
        engine::Logger::Error("[SudokuOutput] No level to show");
        return;
    }
    gridSize = record->gridSize;
    rows = record->rows;
    cols = record->cols;
    cellsOutputPlaying.clear();
    gridCells = GridCells(gridSize, gridSize);
    hintCell = nullptr;
    if (gridRegister) {
        gridRegister->CellDataAction.Unsubscribe({this, &SudokuOutput::CellLoadContent});
        gridRegister->CellDataAction.Subscribe({this, &SudokuOutput::CellLoadContent});
        gridRegister->CreateGrid(gridSize, gridSize);
    }
    if (sudokuGameModeFactory) sudokuGameModeFactory->SetGridCells(gridCells);
    onGetGridCells.Invoke(gridCells);
    Timer::Schedule(this, SETTLE_SECONDS, [this] {
        for (std::size_t i = cellsOutputPlaying.size(); i < allCellsOutput.size(); ++i)
            allCellsOutput[i]->CellObject().SetActive(false);
    });
}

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
    engine::SceneObject* slot = &placeholder;
    engine::SceneObject* cellObject = &cell->CellObject();
    // The placeholder has been laid out by then.
    Timer::Schedule(this, SETTLE_SECONDS, [slot, cellObject] {
        auto& layout = cellObject->Layout();
        const auto& target = slot->Layout();
        layout.anchorMin = target.anchorMin;
        layout.anchorMax = target.anchorMax;
        layout.pivot = {0.5f, 0.5f};
        layout.anchoredPosition = {target.anchoredPosition.x + target.sizeDelta.x * 0.5f,
                                   target.anchoredPosition.y + target.sizeDelta.y * 0.5f};
    });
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
    const auto& size = cell->CellRect().sizeDelta;
    if (size.x > 0 && size.y > 0) cell->SetLocalScale(std::min(cellSize / size.x, cellSize / size.y));
    cell->UnsubscribeCellClicked({this, &SudokuOutput::OnCellClicked});
    cell->SubscribeCellClicked({this, &SudokuOutput::OnCellClicked});
}

void SudokuOutput::FillNumberToCell(int number) {
    ICell* cell = GetCellSelected();
    if (!cell) {
        onCellSelectedNull.Invoke();
        return;
    }
    if (enabledCellNote && enabledCellNote->GetValue()) {
        if (sudokuOutputFillNumberNote) sudokuOutputFillNumberNote->FillNumberNoteEnabled(number, true, cell);
    } else {
        FillNumberNoteDisable(number, true);
    }
}

void SudokuOutput::FillNumberNoteDisable(int number, bool undo) {
    PlaceNumberOnCell(GetCellSelected(), number, undo);
}

void SudokuOutput::PlaceNumberOnCell(ICell* cell, int number, bool undo) {
    SudokuLevelData* record = Record();
    if (!cell || !record) return;
    const int row = cell->GetRow();
    const int col = cell->GetCol();
    const bool canFill = !cell->IsCorrectNumber() && record->PlaceNumberToCellOutput(row, col, number);
    if (number > 0 && number == cell->NumberOnCell() && !cell->IsCorrectNumber()) {
        // Tapping a wrong digit again takes it away.
        OnEraserClicked();
        return;
    }
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText(
            engine::Logger::Concat("[SudokuOutput][UpdateNumberToCellOutput] _canFillNumber : ",
                                   canFill ? "True" : "False", " -- Number : ", number),
            230, 172, 0));
    if (!canFill) {
        cell->RemoveAllNumbersNote();
        return;
    }
    const CellType type = record->GetCellType(row, col);
    cell->FillNumber(number, undo, type);
    if (sudokuCellsSelected) sudokuCellsSelected->HighlightSameNumberCellSelected(number);
    if (type == CellType::Wrong) {
        onFillNumberWrong.Invoke();
        return;
    }
    const bool completed = record->CheckLevelCompleted();
    if (displayLogger) engine::Logger::Info("Level Completed ", completed ? "True" : "False");
    onFillNumberCorrect.Invoke(BoxedValues{cell, completed});
}

void SudokuOutput::OnEraserClicked() {
    ICell* cell = GetCellSelected();
    SudokuLevelData* record = Record();
    if (!cell || !record) {
        onCellSelectedNull.Invoke();
        return;
    }
    const CellType type = record->GetCellType(cell->GetRow(), cell->GetCol());
    if (type == CellType::Clue || type == CellType::Placed) return;
    cell->EraserCell();
    onEraserClickedExtended.Invoke();
}

void SudokuOutput::RestoreNotes(ICell* cell, const std::vector<int>& notes) {
    SudokuLevelData* record = Record();
    cell->RemoveAllNumbersNote();
    record->ClearNotes(cell->GetRow(), cell->GetCol());
    for (int digit : notes)
        if (sudokuOutputFillNumberNote) sudokuOutputFillNumberNote->FillNumberNoteEnabled(digit, false, cell);
    if (sudokuCellsSelected) sudokuCellsSelected->HighlightSameNumberCellSelected(-1);
}

void SudokuOutput::OnUndoClicked() {
    SudokuLevelData* record = Record();
    if (!record) return;
    const auto entry = record->GetUndosButtonClicked();
    if (!entry) return;
    OnCellClicked(entry->row, entry->col);
    ICell* cell = gridCells.Get(entry->row, entry->col);
    if (cell && entry->action == UndoAction::NumbersNote) {
        RestoreNotes(cell, entry->numbersNote);
    } else if (cell) {
        // A number entry was made on a cell without notes, so none come back;
        // the record loses the notes the view is about to drop.
        cell->RemoveAllNumbersNote();
        record->ClearNotes(entry->row, entry->col);
        PlaceNumberOnCell(cell, entry->number, false);
    }
    record->RemoveLastUndoAction();
    onUndoClickedExtended.Invoke();
}

void SudokuOutput::OnHintBooster() {
    ICell* cell = GetCellSelected();
    SudokuLevelData* record = Record();
    if (!cell || !record) {
        onCellSelectedNull.Invoke();
        return;
    }
    const int row = cell->GetRow();
    const int col = cell->GetCol();
    const CellType type = record->GetCellType(row, col);
    if (type == CellType::Clue || type == CellType::Placed) {
        onUsedHintFailed.Invoke();
        return;
    }
    // One hint at a time: a second tap during the effect would spend another booster.
    if (hintCell) return;
    const int correct = record->GetCorrectNumber(row, col);
    auto* effect =
        effectHintPool ? effectHintPool->GetObjectPool<engine::TweenAnimation>(*cellsParent) : nullptr;
    onUsedHintSuccess.Invoke();
    if (!effect) {
        FinishHint(cell, correct);
        return;
    }
    hintCell = cell;
    auto& layout = effect->Object().Layout();
    const auto& cellLayout = cell->CellObject().Layout();
    layout.anchorMin = cellLayout.anchorMin;
    layout.anchorMax = cellLayout.anchorMax;
    layout.anchoredPosition = cellLayout.anchoredPosition;
    effect->Play([this, cell, correct] { FinishHint(cell, correct); });
}

void SudokuOutput::FinishHint(ICell* cell, int correct) {
    hintCell = nullptr;
    SudokuLevelData* record = Record();
    if (!record || gridCells.Get(cell->GetRow(), cell->GetCol()) != cell) return;
    cell->RemoveAllNumbersNote();
    record->RemoveAllUndoOnCell(cell->GetCol(), cell->GetRow());
    // The hinted cell, even if the player has moved the selection meanwhile.
    PlaceNumberOnCell(cell, correct, false);
}

void SudokuOutput::Reset() {
    countCellOutputPool = 0;
    hintCell = nullptr;
    StartRoutine(HideAllCellsLater());
    onResetExtended.Invoke();
}

engine::Routine SudokuOutput::HideAllCellsLater() {
    co_await engine::WaitSeconds{delayedHideAllCells};
    for (ICell* cell : allCellsOutput) cell->Reset();
}

void SudokuOutput::OnCellClicked(int row, int col) {
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText(
            engine::Logger::Concat("Cell Clicked  : ", row, "--", col), 0, 230, 115));
    if (sudokuCellsSelected) sudokuCellsSelected->CellClicked(row, col);
}
