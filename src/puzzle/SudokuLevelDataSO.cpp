/*
 * Swaps in a whole new level record and dumps the current one as JSON text.
 */
#include "puzzle/SudokuLevelDataSO.h"

#include <utility>

void SudokuLevelDataSO::SetValue(std::shared_ptr<SudokuLevelData> value) {
    currentLevelData = value ? std::move(value) : std::make_shared<SudokuLevelData>();
}

void SudokuLevelDataSO::SaveLevelData() {
    levelDataLogger = currentLevelData->ToJson();
}
