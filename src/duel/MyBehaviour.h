#pragma once
// The player's side of a duel: 100 points for every cell that now holds its
// solution digit. The board's correct-number notification is the trigger,
// but the record decides: a cell counts once, and only while it holds the
// solution, so an undo that empties a cell, or a number put back after an
// undo, scores nothing.
#include <any>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Component.h"

class CountMistakesBattleDuelMode;
class DuelScoreBar;
class SudokuLevelDataSO;

class MyBehaviour : public engine::Component {
public:
    SudokuLevelDataSO* currentLevelData = nullptr;
    DuelScoreBar* scoreProgressBar = nullptr;  // optional
    std::string scoreResultPopupDisplay = "0";
    CountMistakesBattleDuelMode* countMistake = nullptr;
    int totalMistakes = 3;

    int GetValue() const { return score; }
    void SetValue(int) {}
    int Target() const { return scoresRequestWinGame; }

    void LoadContent(int target);
    // Bound to the board's correct-number hook: BoxedValues [ICell*, bool completed].
    void CorrectNumber(const std::any& param);
    // Scores the cell when it now holds its solution digit for the first time.
    bool ScoreCell(int row, int col);
    // Scores every cell not yet counted that holds its solution: the last
    // number of a completed board ends the duel before its notification
    // reaches this side.
    void ScoreBoard();
    void Reset();
    // Every heart goes: the duel is lost whatever the scores.
    void OnSurrender();

private:
    int scoresRequestWinGame = 0;
    int score = 0;
    bool active = false;
    std::set<std::pair<int, int>> scoredCells;
};
