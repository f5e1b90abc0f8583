#pragma once
// The frozen variant's waves: every correct number sends one along its whole row and its
// whole column, complete or not, and along its box once the box is complete. Each wave
// that passes a frozen cell melts a layer of its ice.
#include "board/CellsConditionCanPlayAnimation.h"

class FrozenCellsConditionCanPlayAnimation : public CellsConditionCanPlayAnimation {
public:
    bool CanPlayAnimation(CellsAreaType kind, const std::vector<ICell*>& cells,
                          const SudokuLevelData& levelData) override;
};
