/*
 * Refuses an area at its first cell that is null, lies outside the board, or is empty or wrong in
 * the level record.
 */
#include "board/CellsConditionCanPlayAnimation.h"

#include "board/ICell.h"
#include "puzzle/SudokuLevelData.h"

bool CellsConditionCanPlayAnimation::CanPlayAnimation(CellsAreaType /*kind*/,
                                                      const std::vector<ICell*>& cells,
                                                      const SudokuLevelData& levelData) {
    for (ICell* cell : cells) {
        if (!cell || !levelData.IsInside(cell->GetRow(), cell->GetCol())) return false;
        const CellType type = levelData.GetCellType(cell->GetRow(), cell->GetCol());
        if (type == CellType::Empty || type == CellType::Wrong) return false;
    }
    // An empty area passes too, since no cell refused it.
    return true;
}
