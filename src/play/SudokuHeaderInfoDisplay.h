#pragma once
// The header above the board: the play mode's info line and the game clock.
// The clock starts at the first tap on a cell, continues from the record's
// played time (0 for a new game, the stored time for a resumed one), stops
// while any popup is open and for good when the game ends; every tick writes
// the time into the level record, so each save carries it and the statistics
// read it at the end. The time is counted whether or not it is shown.
#include <string>

#include "engine/core/Component.h"
#include "shared/ISaveAndLoadData.h"
#include "shared/IVariable.h"

namespace engine {
class Label;
}
class CountdownTimer;
class SudokuLevelDataSO;
class UIPopup;

class SudokuHeaderInfoDisplay : public engine::Component {
public:
    CountdownTimer* countPlayedTime = nullptr;
    engine::Label* playedTimeText = nullptr;
    std::string playedTimeDefault = "--:--";
    // The setting that shows or hides the clock; none: always shown.
    ISaveAndLoadData<bool>* enabledTimeDisplay = nullptr;
    engine::Label* sudokuNameModeText = nullptr;
    IVariable<std::string>* sudokuNameModeInfo = nullptr;
    SudokuLevelDataSO* currentLevelData = nullptr;
    bool triggerCellClicked = true;
    bool visibleTimeDisplay = true;

    // Looks up the info line and the level record when not set.
    void Start() override;
    void OnDestroy() override;

    // When a game's content loads.
    void LoadContent();
    // Bound to a tap on a cell: the first one of a game starts the clock.
    void OnCellClicked();
    void OnPlayedTime(float playedTime);
    void OnRefeshTimeDisplay();
    // A popup opened (pause) or the last one closed (null: resume).
    void PausedPopupActive(UIPopup* popup);
    // When the game ends or is left.
    void Reset();

private:
    void LoadComponents();
    void ShowTime(float seconds);
    void ListenToPopups(bool listen);
    bool listening = false;
};
