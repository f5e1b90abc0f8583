/*
 * Counts wrong digits against the limit of the current level and decides between another chance
 * and a loss. Loading a game and entering a wrong digit both refresh the header text and then
 * check the limit, though loading delays the check. The outcome goes out through events, so the
 * popups themselves stay outside this code. Without level data the counting and checking steps do
 * nothing.
 */
#include "play/CountMistakesNumber.h"

#include <algorithm>

#include "play/Timer.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/BoolVariableSaveAndLoadData.h"
#include "shared/IVariable.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "util/StringUtility.h"

void CountMistakesNumber::Start() {
    LookUpHolders();
}

void CountMistakesNumber::LookUpHolders() {
    if (!currentLevelData)
        currentLevelData =
            SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
}

void CountMistakesNumber::LoadContent() {
    LookUpHolders();
    RefeshMistakesDisplay();
    isOutRange = false;
    countSecondChance = 1;
    // A game resumed at its limit offers the second chance again.
    Timer::Schedule(this, DELAY_CHECK_ON_LOAD, [this] { CheckOutRangeMistakesLimit(); });
}

void CountMistakesNumber::WrongNumber() {
    LookUpHolders();
    if (!currentLevelData) return;
    currentLevelData->Current().currentMistakes += 1;
    currentLevelData->Current().MarkChanged();
    RefeshMistakesDisplay();
    CheckOutRangeMistakesLimit();
}

void CountMistakesNumber::OnSecondChance() {
    if (!currentLevelData) return;
    auto& record = currentLevelData->Current();
    // The floor of zero keeps the count from going negative; at 3 of 3 it drops to 2.
    record.currentMistakes = std::max(0, record.currentMistakes - 1);
    record.MarkChanged();
    RefeshMistakesDisplay();
}

void CountMistakesNumber::CheckOutRangeMistakesLimit() {
    if (!currentLevelData) return;
    const auto& record = currentLevelData->Current();
    isOutRange = record.currentMistakes >= record.totalMistakes;
    // Raised on each check, also below the limit, and after isOutRange is set so that listeners
    // read the new state.
    onFillWrongNumberExtended.Invoke();
    if (!isOutRange) return;
    // The counter starts at 1, so a limit of 3 gives two offers (at 1 and 2) and the third time is
    // a loss.
    if (countSecondChance >= limitedSecondChance) {
        onLosePopup.Invoke();
        return;
    }
    secondChanceInfoText = StringUtility::CreateStringWithParams(
        lostGameLocalized ? lostGameLocalized->GetValue() : std::string(), " ", record.currentMistakes, " ",
        mistakesLocalized ? mistakesLocalized->GetValue() : std::string());
    // A chance is used up when it is offered, whether or not the player accepts it.
    countSecondChance += 1;
    onSecondChancePopup.Invoke();
}

void CountMistakesNumber::RefeshMistakesDisplay() {
    if (!currentLevelData) return;
    const auto& record = currentLevelData->Current();
    const bool showLimit = !enabledMistakesLimit || enabledMistakesLimit->GetValue();
    mistakeNumberText =
        showLimit ? StringUtility::CreateStringWithParams(record.currentMistakes, "/", record.totalMistakes)
                  : StringUtility::CreateString(record.currentMistakes);
    onMistakeNumberTextChanged.Invoke(mistakeNumberText);
}
