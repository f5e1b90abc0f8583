#include "play/SudokuInput.h"

#include "engine/core/Logger.h"
#include "play/Timer.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/BoolVariable.h"
#include "shared/BoolVariableSaveAndLoadData.h"
#include "shared/BoxedValues.h"
#include "shared/GameEventBoolDataTypeSO.h"
#include "shared/GameEventIntDataTypeSO.h"
#include "shared/LogColors.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/PoolsSceneBehaviour.h"
#include "util/StringUtility.h"

void SudokuInput::Awake() {
    evtThemeIndexChange =
        SearchDataFromResourcesFolder::Get<GameEventIntDataTypeSO>(ResourcesPathGame::EVT_THEME_INDEX_CHANGE);
    evtNoteCellEnabled =
        SearchDataFromResourcesFolder::Get<GameEventBoolDataTypeSO>(ResourcesPathGame::EVT_NOTE_CELL_ENABLED);
    if (evtThemeIndexChange) {
        evtThemeIndexChange->Unsubscribe({this, &SudokuInput::UpdateNumButtonTheme});
        evtThemeIndexChange->Subscribe({this, &SudokuInput::UpdateNumButtonTheme});
    }
    enabledCellNote = SearchDataFromResourcesFolder::Get<BoolVariable>(ResourcesPathGame::NOTE_CELL_ENABLED);
    prevClickedAnimationPlaying =
        SearchDataFromResourcesFolder::Get<BoolVariable>(ResourcesPathGame::PREV_CLICKED_ANIMATION_PLAYING);
    enabledAutoRemoveNotes = SearchDataFromResourcesFolder::Get<BoolVariableSaveAndLoadData>(
        ResourcesPathGame::ENABLED_AUTO_REMOVE_NOTES_SAVE_AND_LOAD_DATA);
    isPreventMistakeNoteSetting = SearchDataFromResourcesFolder::Get<BoolVariableSaveAndLoadData>(
        ResourcesPathGame::ENABLED_PREVENT_MISTAKES_NOTE_SAVE_AND_LOAD_DATA);
    currentLevelData =
        SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
}

void SudokuInput::OnDestroy() {
    if (evtThemeIndexChange) evtThemeIndexChange->Unsubscribe({this, &SudokuInput::UpdateNumButtonTheme});
}

void SudokuInput::GetGridCellsOutput(const std::any& cells) {
    numberInputCollection.clear();
    cellsOutputSameNumber.clear();
    const auto* grid = std::any_cast<GridCells>(&cells);
    if (!grid || !currentLevelData) return;
    gridCells = *grid;
    const auto& record = currentLevelData->Current();
    gridSize = record.gridSize;
    for (int r = 0; r < gridSize; ++r) {
        for (int c = 0; c < gridSize; ++c) {
            if (ICell* cell = gridCells.Get(r, c))
                cellsOutputSameNumber[record.GetCorrectNumber(r, c)].push_back(cell);
        }
    }
    Timer::Schedule(this, DELAY_VISIBLE_BUTTONS, [this] { OnVisibleNumbersButton(); });
}

void SudokuInput::LoadContent() {
    if (!numberButtonsPool) return;
    for (int digit = 1; digit <= gridSize; ++digit) {
        auto* button = numberButtonsPool->GetObjectPool<INumberInput>();
        if (!button) continue;
        numberInputCollection[digit] = button;
        button->LoadContent(digit);
        button->OnPointerUpEvent().Subscribe({this, &SudokuInput::OnPointerUp});
        button->OnPointerDownEvent().Subscribe({this, &SudokuInput::OnPointerDown});
    }
    Timer::Schedule(this, DELAY_LAYOUT_OFF, [this] {
        if (layoutGroup) layoutGroup->SetEnabled(false);
    });
}

void SudokuInput::Reset() {
    if (layoutGroup) layoutGroup->SetEnabled(true);
    onVisibleNumberButton.Clear();
    for (auto& [digit, button] : numberInputCollection) {
        button->OnPointerUpEvent().Unsubscribe({this, &SudokuInput::OnPointerUp});
        button->OnPointerDownEvent().Unsubscribe({this, &SudokuInput::OnPointerDown});
    }
    if (numberButtonsPool) numberButtonsPool->ReturnAllObjectsToPool();
    rowSelected = -1;
    colSelected = -1;
}

void SudokuInput::OnCellSelected(const std::any& param) {
    const auto* values = std::any_cast<BoxedValues>(&param);
    if (!values || values->size() < 2) return;
    const auto* row = std::any_cast<int>(&(*values)[0]);
    const auto* col = std::any_cast<int>(&(*values)[1]);
    if (row && col) SelectCell(*row, *col);
}

void SudokuInput::SelectCell(int row, int col) {
    rowSelected = row;
    colSelected = col;
}

void SudokuInput::OnVisibleNumbersButton() {
    Timer::Schedule(this, DELAY_SETTLE, [this] {
        for (int digit = 1; digit <= gridSize; ++digit) VisibleNumbersButtonRemain(digit);
    });
}

void SudokuInput::VisibleNumbersButtonRemain(int digit) {
    auto cells = cellsOutputSameNumber.find(digit);
    auto button = numberInputCollection.find(digit);
    if (cells == cellsOutputSameNumber.end() || button == numberInputCollection.end()) return;
    int shown = 0;
    for (ICell* cell : cells->second)
        if (cell->IsCorrectNumber()) ++shown;
    const bool visible = shown < static_cast<int>(cells->second.size());
    button->second->SetVisible(visible);
    button->second->SetCorrectNumberRemain(gridSize - shown);
    onVisibleNumberButton.Raise(digit, visible);
}

void SudokuInput::UpdateNumButtonTheme(int /*currentThemeIndex*/) {
    Timer::Schedule(this, DELAY_SETTLE, [this] {
        for (auto& [digit, button] : numberInputCollection) button->UpdateNumButtonTheme();
    });
}

bool SudokuInput::InputBlocked() const {
    return prevClickedAnimationPlaying && prevClickedAnimationPlaying->GetValue();
}

void SudokuInput::OnPointerDown(INumberInput* button) {
    if (InputBlocked() || !button) return;
    if (displayLogger) engine::Logger::Info("[OnPointerDown] Clicked ", button->Number());
    onPointerDownExtended.Invoke(std::any(button));
}

void SudokuInput::OnPointerUp(INumberInput* button) {
    if (InputBlocked() || !button) return;
    if (displayLogger) engine::Logger::Info("[OnPointerUp] Clicked ", button->Number());
    FillNumber(button->Number());
    onPointerUpExtended.Invoke(std::any(button));
}

void SudokuInput::FillNumber(int number) {
    if (!currentLevelData) return;
    const auto& record = currentLevelData->Current();
    if (!record.HasGame() || !record.IsInside(rowSelected, colSelected)) return;
    if (number < 1 || number > record.gridSize) {
        engine::Logger::Error("Number Out Of Range  number", number, "_bounds:", record.gridSize);
        return;
    }
    const CellType type = record.GetCellType(rowSelected, colSelected);
    if (type == CellType::Clue || type == CellType::Hint) {
        if (displayLogger)
            engine::Logger::Info(
                StringUtility::ColorText(StringUtility::CreateStringWithParams(
                                             "Can't Place Number Because Cell Status : ", CellTypeName(type)),
                                         LogColors::RED));
        return;
    }
    FillNumberAction.Raise(number);
}

void SudokuInput::RemoveNotesAroundPlacedNumber(int row, int col) {
    if (!enabledAutoRemoveNotes || !enabledAutoRemoveNotes->GetValue() || !currentLevelData) return;
    auto& record = currentLevelData->Current();
    if (!record.IsInside(row, col)) return;
    const CellType type = record.GetCellType(row, col);
    if (type != CellType::Placed && type != CellType::Hint) return;
    const int digit = record.GetNumberToCellOutput(row, col);
    const int boxRow = row / record.rows;
    const int boxCol = col / record.cols;
    for (int r = 0; r < record.gridSize; ++r) {
        for (int c = 0; c < record.gridSize; ++c) {
            const bool related =
                r == row || c == col || (r / record.rows == boxRow && c / record.cols == boxCol);
            if (!related || !record.RemoveNote(r, c, digit)) continue;
            // The view follows the record: the same toggle, without an undo entry.
            if (ICell* view = gridCells.Get(r, c)) view->FillNumberNote(digit, false, nullptr);
        }
    }
}

void SudokuInput::OnFillNumberCorrect(const std::any& param) {
    const auto* values = std::any_cast<BoxedValues>(&param);
    if (!values || values->empty()) return;
    const auto* cell = std::any_cast<ICell*>(&(*values)[0]);
    if (cell && *cell) RemoveNotesAroundPlacedNumber((*cell)->GetRow(), (*cell)->GetCol());
}
