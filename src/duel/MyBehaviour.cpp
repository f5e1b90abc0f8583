/*
 * Keeps the player's score by reading the level record, with the notification only naming the cell
 * to look at. LoadContent opens scoring, CorrectNumber and ScoreBoard both go through ScoreCell,
 * and Reset closes it while the score stays readable.
 */
#include "duel/MyBehaviour.h"

#include "board/ICell.h"
#include "duel/CountMistakesBattleDuelMode.h"
#include "duel/DuelScoreBar.h"
#include "duel/DuelTuning.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/BoxedValues.h"

void MyBehaviour::LoadContent(int target) {
    scoresRequestWinGame = target;
    score = 0;
    active = true;
    scoredCells.clear();
    scoreResultPopupDisplay = "0";
    if (scoreProgressBar) scoreProgressBar->SetProgressImmediate(scoresRequestWinGame, 0);
}

void MyBehaviour::CorrectNumber(const std::any& param) {
    const auto* values = std::any_cast<BoxedValues>(&param);
    if (!values || values->empty()) return;
    // The pointer form of any_cast gives null on another type instead of throwing, so an
    // unexpected parameter scores nothing.
    ICell* const* cell = std::any_cast<ICell*>(&(*values)[0]);
    if (cell && *cell) ScoreCell((*cell)->GetRow(), (*cell)->GetCol());
}

bool MyBehaviour::ScoreCell(int row, int col) {
    if (!active || !currentLevelData || !currentLevelData->GetValue()) return false;
    const SudokuLevelData& record = currentLevelData->Current();
    if (!record.IsInside(row, col)) return false;
    const CellType type = record.GetCellType(row, col);
    // Cells of other types are passed over even when they hold the right digit, which matters when
    // ScoreBoard walks the whole grid.
    if (type != CellType::Placed && type != CellType::Hint) return false;
    if (record.GetNumberToCellOutput(row, col) != record.GetCorrectNumber(row, col)) return false;
    // Comes after the digit check, or a wrong number would use up the cell's only chance to score.
    if (!scoredCells.insert({row, col}).second) return false;
    score += DuelTuning::SCORE_PER_NUMBER;
    scoreResultPopupDisplay = std::to_string(score);
    if (scoreProgressBar) scoreProgressBar->SetProgressAnimation(scoresRequestWinGame, score);
    return true;
}

void MyBehaviour::ScoreBoard() {
    if (!currentLevelData || !currentLevelData->GetValue()) return;
    const int size = currentLevelData->Current().gridSize;
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col) ScoreCell(row, col);
}

void MyBehaviour::Reset() {
    active = false;
}

void MyBehaviour::OnSurrender() {
    if (!countMistake) return;
    // Stops at totalMistakes calls or once the row reports it is out of range, whichever comes
    // first.
    for (int i = 0; i < totalMistakes && !countMistake->IsOutRange(); ++i) countMistake->WrongNumber();
}
