#pragma once
// What the board needs of the rule variant being played: it hands over the
// grid, asks for the area of a selected cell and whether a completed area
// may play its wave. The variant registry implements it; a board without a
// current variant gets empty areas and no waves.
#include <vector>

#include "board/CellsAreaType.h"

class CellsAroundData;
class GridCells;
class ICell;
class SudokuLevelData;

class IRuleVariantDispatcher {
public:
    virtual ~IRuleVariantDispatcher() = default;
    virtual void SetGridCells(const GridCells& gridCells) = 0;
    // The variant's reused result object (an empty one when no variant is current).
    virtual CellsAroundData& CellsAroundSelected(int row, int col, ICell* cellSelected) = 0;
    virtual bool CheckCellsPlayAnimationFillCorrect(CellsAreaType kind, const std::vector<ICell*>& cells,
                                                    const SudokuLevelData& levelData) = 0;
};
