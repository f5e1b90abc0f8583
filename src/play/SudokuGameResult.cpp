/*
 * Raises the win hook when the board reports that a number completed the level; other payloads are
 * ignored.
 */
#include "play/SudokuGameResult.h"

#include "shared/BoxedValues.h"

void SudokuGameResult::OnCheckLevelCompleted(const std::any& param) {
    const auto* values = std::any_cast<BoxedValues>(&param);
    if (!values || values->size() < 2) return;
    const auto* completed = std::any_cast<bool>(&(*values)[1]);
    if (completed && *completed) onWinGame.Invoke();
}
