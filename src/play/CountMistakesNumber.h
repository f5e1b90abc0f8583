#pragma once
// The mistake counter of the classic, daily, explore and journey modes. The
// count and the limit live in the level record, so they are saved and resumed
// with the game. Reaching the limit offers a second chance (each takes one
// mistake back) until limitedSecondChance is reached; then the game is lost.
#include <string>

#include "play/CountMistake.h"
#include "util/SceneEventCustom.h"
#include "util/SceneEventData.h"

class BoolVariableSaveAndLoadData;
class SudokuLevelDataSO;

template <class T>
class IVariable;

class CountMistakesNumber : public CountMistake {
public:
    static constexpr float DELAY_CHECK_ON_LOAD = 0.5f;

    int limitedSecondChance = 3;
    // The count as the header shows it ("2/3", or "2" with the limit setting off).
    std::string mistakeNumberText;
    SceneEventCustom<std::string> onMistakeNumberTextChanged;
    BoolVariableSaveAndLoadData* enabledMistakesLimit = nullptr;
    IVariable<std::string>* lostGameLocalized = nullptr;
    IVariable<std::string>* mistakesLocalized = nullptr;
    std::string secondChanceInfoText;
    SceneEventData onFillWrongNumberExtended;
    SceneEventData onSecondChancePopup;
    SceneEventData onLosePopup;
    int countSecondChance = 1;
    SudokuLevelDataSO* currentLevelData = nullptr;

    void Start() override;
    void LoadContent() override;
    void WrongNumber() override;
    // The second-chance popup's accept action: one mistake is taken back.
    void OnSecondChance();
    void CheckOutRangeMistakesLimit();
    void RefeshMistakesDisplay();

private:
    void LookUpHolders();
};
