#pragma once
// The plain rules as a dispatcher: the row, column and box scan and the base
// wave condition. Boards run on it when no variant registry is wired in
// (tests, and the game screen until a variant takes over).
#include <memory>

#include "board/CellsAroundCellSelected.h"
#include "board/CellsConditionCanPlayAnimation.h"
#include "board/IRuleVariantDispatcher.h"

class SudokuLevelDataSO;

class NormalRulesDispatcher : public IRuleVariantDispatcher {
public:
    explicit NormalRulesDispatcher(SudokuLevelDataSO* levelHolder);

    void SetGridCells(const GridCells& gridCells) override;
    CellsAroundData& CellsAroundSelected(int row, int col, ICell* cellSelected) override;
    bool CheckCellsPlayAnimationFillCorrect(CellsAreaType kind, const std::vector<ICell*>& cells,
                                            const SudokuLevelData& levelData) override;

private:
    SudokuLevelDataSO* levelHolder;
    std::unique_ptr<CellsAroundCellSelected> scan;
    CellsConditionCanPlayAnimation condition;
    CellsAroundData noArea;
};
