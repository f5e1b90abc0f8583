#pragma once
// Whether a completed area plays its wave: every cell of it holds a number
// that stays (a clue, a correct number or a hint). Variants may ask more.
#include <vector>

#include "board/CellsAreaType.h"

class ICell;
class SudokuLevelData;

class CellsConditionCanPlayAnimation {
public:
    virtual ~CellsConditionCanPlayAnimation() = default;
    virtual bool CanPlayAnimation(CellsAreaType kind, const std::vector<ICell*>& cells,
                                  const SudokuLevelData& levelData);
};
