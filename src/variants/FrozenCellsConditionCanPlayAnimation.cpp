/*
 * Grants a wave whenever the base condition does, and for rows and columns even when it does not;
 * other kinds rest on the base answer.
 */
#include "variants/FrozenCellsConditionCanPlayAnimation.h"

bool FrozenCellsConditionCanPlayAnimation::CanPlayAnimation(CellsAreaType kind, const std::vector<ICell*>& cells,
                                                            const SudokuLevelData& levelData) {
    if (CellsConditionCanPlayAnimation::CanPlayAnimation(kind, cells, levelData)) return true;
    return kind == CellsAreaType::Col || kind == CellsAreaType::Row;
}
