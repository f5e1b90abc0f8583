#pragma once
// The registry of rule variants and the one being played.
#include <map>

#include "board/CellsAroundData.h"
#include "board/GridCells.h"
#include "board/IRuleVariantDispatcher.h"
#include "engine/core/Component.h"
#include "play/SudokuModeName.h"

class GameMode;
class SudokuGameMode;

class SudokuGameModeFactory : public engine::Component, public IRuleVariantDispatcher {
public:
    SudokuGameMode* currentSudokuGameMode = nullptr;
    std::map<SudokuModeName, SudokuGameMode*> sudokuGameModeContainer;

    void RegisterElement(SudokuModeName key, SudokuGameMode* element);
    void UnregisterElement(SudokuGameMode* element);
    SudokuGameMode* SearchElement(SudokuModeName key) const;
    void PlayGame(SudokuModeName key, GameMode* gameMode);
    // The board reaches the current variant through these; without one they
    // do nothing, give an empty area and no wave.
    void SetGridCells(const GridCells& gridCells) override;
    CellsAroundData& CellsAroundSelected(int row, int col, ICell* cellSelected) override;
    bool CheckCellsPlayAnimationFillCorrect(CellsAreaType kind, const std::vector<ICell*>& cells,
                                            const SudokuLevelData& levelData) override;

private:
    CellsAroundData noArea;
};
