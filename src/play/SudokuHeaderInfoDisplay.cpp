/*
 * Keeps the timer, the level record and the header's labels in step. LoadContent seeds the stopped
 * timer from the record, the first tap on a cell starts it, and each tick goes through
 * OnPlayedTime, which stores the time before showing it. Popup events reach the timer only between
 * LoadContent and Reset. triggerCellClicked is the gate for starting: LoadContent opens it, and
 * the first tap or Reset closes it.
 */
#include "play/SudokuHeaderInfoDisplay.h"

#include "engine/ui/Label.h"
#include "progression/CountdownTimer.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/UIPopupContainer.h"
#include "util/StringUtility.h"

void SudokuHeaderInfoDisplay::Start() {
    LoadComponents();
}

void SudokuHeaderInfoDisplay::LoadComponents() {
    if (!sudokuNameModeInfo)
        sudokuNameModeInfo =
            SearchDataFromResourcesFolder::Get<IVariable<std::string>>(ResourcesPathGame::GAME_MODE_INFO);
    if (!currentLevelData)
        currentLevelData =
            SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
    if (countPlayedTime) {
        countPlayedTime->enabledTimeLimit = false;
        // LoadComponents runs at Start and again on each LoadContent, so the hook is emptied
        // first; otherwise handlers could pile up on it.
        countPlayedTime->onCountdownTick.Clear();
        countPlayedTime->onCountdownTick.Bind([this](float elapsed) { OnPlayedTime(elapsed); });
    }
}

void SudokuHeaderInfoDisplay::LoadContent() {
    LoadComponents();
    const float stored = currentLevelData ? currentLevelData->Current().playedTime : 0.0f;
    if (countPlayedTime) {
        countPlayedTime->DisableCountTimer();
        countPlayedTime->SetStartTime(stored);
    }
    visibleTimeDisplay = enabledTimeDisplay ? enabledTimeDisplay->GetValue() : true;
    ShowTime(stored);
    triggerCellClicked = false;
    if (sudokuNameModeText)
        sudokuNameModeText->SetText(sudokuNameModeInfo ? sudokuNameModeInfo->GetValue() : "");
    ListenToPopups(true);
}

void SudokuHeaderInfoDisplay::OnCellClicked() {
    if (triggerCellClicked || !countPlayedTime) return;
    triggerCellClicked = true;
    // Starts from the timer's own elapsed time, which LoadContent has seeded, so a resumed game
    // does not begin at zero.
    countPlayedTime->StartCountdownTimer(countPlayedTime->GetElapsedTime());
}

void SudokuHeaderInfoDisplay::OnPlayedTime(float playedTime) {
    if (currentLevelData) currentLevelData->Current().playedTime = playedTime;
    ShowTime(playedTime);
}

void SudokuHeaderInfoDisplay::OnRefeshTimeDisplay() {
    visibleTimeDisplay = enabledTimeDisplay ? enabledTimeDisplay->GetValue() : true;
    ShowTime(currentLevelData ? currentLevelData->Current().playedTime : 0.0f);
}

void SudokuHeaderInfoDisplay::PausedPopupActive(UIPopup* popup) {
    if (!countPlayedTime) return;
    if (popup)
        countPlayedTime->Paused();
    else
        countPlayedTime->Resume();
}

void SudokuHeaderInfoDisplay::Reset() {
    ListenToPopups(false);
    // Closes the gate, so a tap after the game has ended cannot restart the clock before the next
    // LoadContent.
    triggerCellClicked = true;
    if (countPlayedTime) countPlayedTime->DisableCountTimer();
}

void SudokuHeaderInfoDisplay::ShowTime(float seconds) {
    if (playedTimeText)
        playedTimeText->SetText(visibleTimeDisplay ? StringUtility::ConvertToMinuteSecond(seconds)
                                                   : playedTimeDefault);
}

void SudokuHeaderInfoDisplay::ListenToPopups(bool listen) {
    // Unsubscribing first keeps one subscription per event, even when LoadContent runs twice
    // without a Reset between.
    UIPopupContainer::OpenPopupListeners().Unsubscribe({this, &SudokuHeaderInfoDisplay::PausedPopupActive});
    UIPopupContainer::ClosePopupListeners().Unsubscribe({this, &SudokuHeaderInfoDisplay::PausedPopupActive});
    listening = listen;
    if (!listen) return;
    UIPopupContainer::OpenPopupListeners().Subscribe({this, &SudokuHeaderInfoDisplay::PausedPopupActive});
    UIPopupContainer::ClosePopupListeners().Subscribe({this, &SudokuHeaderInfoDisplay::PausedPopupActive});
}

void SudokuHeaderInfoDisplay::OnDestroy() {
    // The popup listener lists are static and can outlive this component, so a subscription left
    // behind would call a destroyed object.
    if (listening) ListenToPopups(false);
}
