/*
 * Stands between the pad's buttons and the board. GetGridCellsOutput takes the grid size from the
 * record, LoadContent then draws one button per digit from the pool and listens to it, and a
 * delayed refresh hides the digits that are complete. A release travels through OnPointerUp to
 * FillNumber, which checks the move and raises FillNumberAction; the record itself is only read
 * here. Reset undoes the subscriptions and hands the buttons back.
 */
#include "play/SudokuInput.h"

#include "engine/core/Logger.h"
#include "play/FirstNumberInputActive.h"
#include "play/Timer.h"
#include "puzzle/MoveRules.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/BoolVariable.h"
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
    // After the raise: the buttons read colour holders switched on the same channel.
    if (evtThemeIndexChange) {
        // Removing the handler first means a repeated Awake still leaves a single subscription.
        evtThemeIndexChange->UnsubscribeAfterRaise({this, &SudokuInput::UpdateNumButtonTheme});
        evtThemeIndexChange->SubscribeAfterRaise({this, &SudokuInput::UpdateNumButtonTheme});
    }
    enabledCellNote = SearchDataFromResourcesFolder::Get<BoolVariable>(ResourcesPathGame::NOTE_CELL_ENABLED);
    prevClickedAnimationPlaying =
        SearchDataFromResourcesFolder::Get<BoolVariable>(ResourcesPathGame::PREV_CLICKED_ANIMATION_PLAYING);
    currentLevelData =
        SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
}

void SudokuInput::OnDestroy() {
    if (evtThemeIndexChange)
        evtThemeIndexChange->UnsubscribeAfterRaise({this, &SudokuInput::UpdateNumButtonTheme});
}

void SudokuInput::GetGridCellsOutput(const std::any& cells) {
    // Forgets the previous game's buttons before anything can return early; LoadContent fills the
    // map again.
    numberInputCollection.clear();
    const auto* grid = std::any_cast<GridCells>(&cells);
    if (!grid || !currentLevelData) return;
    gridCells = *grid;
    const auto& record = currentLevelData->Current();
    gridSize = record.gridSize;
    // The wait gives LoadContent time to fill the button map. A digit that has no button when the
    // task runs is skipped by the refresh.
    Timer::Schedule(this, DELAY_VISIBLE_BUTTONS, [this] { OnVisibleNumbersButton(); });
}

void SudokuInput::LoadContent() {
    if (!numberButtonsPool) return;
    // Relies on the gridSize set by GetGridCellsOutput, so that call has to come first: a size of
    // 9 asks for buttons 1 to 9, a size of 0 for none. A digit for which the pool yields nothing
    // is left out of the map.
    for (int digit = 1; digit <= gridSize; ++digit) {
        auto* button = numberButtonsPool->GetObjectPool<INumberInput>();
        if (!button) continue;
        numberInputCollection[digit] = button;
        button->LoadContent(digit);
        button->OnPointerUpEvent().Subscribe({this, &SudokuInput::OnPointerUp});
        button->OnPointerDownEvent().Subscribe({this, &SudokuInput::OnPointerDown});
    }
    // When both tasks are scheduled in the same frame, this one runs after the refresh (0.5 s
    // against 0.3 s), so completed digits are hidden before the layout is switched off.
    Timer::Schedule(this, DELAY_LAYOUT_OFF, [this] {
        if (layoutGroup) layoutGroup->SetEnabled(false);
    });
}

void SudokuInput::Reset() {
    // LoadContent switched the layout off, so it must be on again to place the next game's
    // buttons.
    if (layoutGroup) layoutGroup->SetEnabled(true);
    // Drops every listener of the visibility event, so those who need it must subscribe again for
    // the next game.
    onVisibleNumberButton.Clear();
    // Pooled buttons are used again. They are unsubscribed before they go back, since a leftover
    // handler could answer the same press twice after the next LoadContent.
    for (auto& [digit, button] : numberInputCollection) {
        button->OnPointerUpEvent().Unsubscribe({this, &SudokuInput::OnPointerUp});
        button->OnPointerDownEvent().Unsubscribe({this, &SudokuInput::OnPointerDown});
    }
    if (numberButtonsPool) numberButtonsPool->ReturnAllObjectsToPool();
    // -1 stands for no selection, so a press is refused until a cell is chosen again.
    rowSelected = -1;
    colSelected = -1;
}

void SudokuInput::OnCellSelected(const std::any& param) {
    // A payload that is too short or holds other types leaves the current selection as it was.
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
    // The record and the buttons are both in place by now.
    RefreshRemainingCounts();
}

void SudokuInput::RefreshRemainingCounts() {
    for (int digit = 1; digit <= gridSize; ++digit) VisibleNumbersButtonRemain(digit);
}

void SudokuInput::VisibleNumbersButtonRemain(int digit) {
    auto button = numberInputCollection.find(digit);
    if (button == numberInputCollection.end() || !currentLevelData) return;
    // On a 9x9 board with 7 of the nine 5s shown, the result is 7 of 9: the button stays visible
    // with 2 remaining. At 9 of 9 it is hidden with 0. Without a game both counts are 0, which
    // also hides it.
    const auto [shown, total] = CorrectlyShown(currentLevelData->Current(), digit);
    const bool visible = shown < total;
    button->second->SetVisible(visible);
    button->second->SetCorrectNumberRemain(gridSize - shown);
    onVisibleNumberButton.Raise(digit, visible);
}

std::pair<int, int> SudokuInput::CorrectlyShown(const SudokuLevelData& record, int digit) {
    int shown = 0;
    int total = 0;
    if (!record.HasGame()) return {shown, total};
    const auto& geometry = record.Geometry();
    // Every cell is in exactly one row, so the rows cover the board once.
    for (int row = 0; row < geometry.Size(); ++row) {
        for (const auto& cell : geometry.CellsOfUnit(geometry.RowUnit(row))) {
            if (record.GetCorrectNumber(cell.row, cell.col) != digit) continue;
            ++total;
            const CellType type = record.GetCellType(cell.row, cell.col);
            // A wrong entry still counts towards the total, because the cell's solution is what is
            // compared, but not as shown. Clues and hints count as shown, like correct entries.
            if (type != CellType::Empty && type != CellType::Wrong) ++shown;
        }
    }
    return {shown, total};
}

void SudokuInput::UpdateNumButtonTheme(int /*currentThemeIndex*/) {
    for (auto& [digit, button] : numberInputCollection) button->UpdateNumButtonTheme();
}

bool SudokuInput::InputBlocked() const {
    // If the shared flag was not found, input is never blocked.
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
    // The release that ends a long hold locks the digit; it is not a press.
    if (!firstNumberInput || !firstNumberInput->IsLockingRelease()) FillNumber(button->Number());
    // Raised after the fill, and also when the release locked the digit or the move was refused,
    // so listeners hear of every release that is not blocked.
    onPointerUpExtended.Invoke(std::any(button));
}

void SudokuInput::FillNumber(int number) {
    if (!currentLevelData) return;
    const auto& record = currentLevelData->Current();
    // MoveRules alone decides whether the press is legal; the other cases only choose what is
    // logged. The selection may still be -1 here, and that too is left to the rules to refuse.
    switch (MoveRules::DigitPressRefusal(record, rowSelected, colSelected, number)) {
        case MoveRefusal::None:
            FillNumberAction.Raise(number);
            return;
        case MoveRefusal::DigitOutOfRange:
            engine::Logger::Error("Number Out Of Range  number", number, "_bounds:", record.gridSize);
            return;
        case MoveRefusal::ClueCell:
        case MoveRefusal::HintCell:
            if (displayLogger)
                engine::Logger::Info(
                StringUtility::ColorText(StringUtility::CreateStringWithParams(
                                             "Can't Place Number Because Cell Status : ",
                                             CellTypeName(record.GetCellType(rowSelected, colSelected))),
                                         LogColors::RED));
            return;
        default:
            return;  // no game or no selected cell: refused without a word
    }
}
