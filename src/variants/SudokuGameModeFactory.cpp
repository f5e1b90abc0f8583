/*
 * Maps variant names to registered variants and passes the board's calls on to the one in play.
 * Variants must be registered before PlayGame picks one by name, and PlayGame must come before
 * SetGridCells so the grid reaches the right variant. The pointers are not owned, so a variant has
 * to unregister before it goes away.
 */
#include "variants/SudokuGameModeFactory.h"

#include "engine/core/Logger.h"
#include "variants/SudokuGameMode.h"

// The first variant under a name stays; a second one is logged and ignored.
void SudokuGameModeFactory::RegisterElement(SudokuModeName key, SudokuGameMode* element) {
    if (!element) return;
    if (sudokuGameModeContainer.contains(key)) {
        engine::Logger::Error("Sudoku  Mode Is Exist : ", SudokuModeNameText(key));
        return;
    }
    sudokuGameModeContainer.emplace(key, element);
}

// Matches by pointer, not by name, so a variant turned away as a duplicate cannot remove the
// registered one. Clearing the current pointer keeps board calls from reaching a destroyed
// variant.
void SudokuGameModeFactory::UnregisterElement(SudokuGameMode* element) {
    std::erase_if(sudokuGameModeContainer, [&](const auto& entry) { return entry.second == element; });
    if (currentSudokuGameMode == element) currentSudokuGameMode = nullptr;
}

SudokuGameMode* SudokuGameModeFactory::SearchElement(SudokuModeName key) const {
    auto found = sudokuGameModeContainer.find(key);
    if (found == sudokuGameModeContainer.end()) {
        engine::Logger::Error("Sudoku Game Mode Name Not Found ", SudokuModeNameText(key));
        return nullptr;
    }
    return found->second;
}

// An unknown name leaves no current variant, rather than the one of the last game.
void SudokuGameModeFactory::PlayGame(SudokuModeName key, GameMode* gameMode) {
    currentSudokuGameMode = SearchElement(key);
    if (currentSudokuGameMode) currentSudokuGameMode->SetGameMode(gameMode);
}

void SudokuGameModeFactory::SetGridCells(const GridCells& gridCells) {
    if (currentSudokuGameMode) currentSudokuGameMode->SetGridCells(gridCells);
}

CellsAroundData& SudokuGameModeFactory::CellsAroundSelected(int row, int col, ICell* cellSelected) {
    CellsAroundCellSelected* scan =
        currentSudokuGameMode ? currentSudokuGameMode->GetCellsAroundCellSelected() : nullptr;
    if (!scan) {
        // The caller gets a reference it may write to, so the shared member is emptied before each
        // use.
        noArea = CellsAroundData();
        return noArea;
    }
    return scan->CellsAroundSelected(row, col, cellSelected);
}

bool SudokuGameModeFactory::CheckCellsPlayAnimationFillCorrect(CellsAreaType kind,
                                                               const std::vector<ICell*>& cells,
                                                               const SudokuLevelData& levelData) {
    if (!currentSudokuGameMode) return false;
    return currentSudokuGameMode->GetCellsConditionCanPlayAnimation().CanPlayAnimation(kind, cells,
                                                                                       levelData);
}
