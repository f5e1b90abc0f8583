#pragma once
// The registry of rule variants and the one being played.
#include <map>

#include "engine/core/Component.h"
#include "play/ICell.h"
#include "play/SudokuModeName.h"

class GameMode;
class SudokuGameMode;

class SudokuGameModeFactory : public engine::Component {
public:
    SudokuGameMode* currentSudokuGameMode = nullptr;
    std::map<SudokuModeName, SudokuGameMode*> sudokuGameModeContainer;

    void RegisterElement(SudokuModeName key, SudokuGameMode* element);
    void UnregisterElement(SudokuGameMode* element);
    SudokuGameMode* SearchElement(SudokuModeName key) const;
    void PlayGame(SudokuModeName key, GameMode* gameMode);
    // Hands the board's grid to the current variant; nothing without one.
    void SetGridCells(const CellGrid& gridCells);
};
