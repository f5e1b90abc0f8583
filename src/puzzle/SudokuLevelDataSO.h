#pragma once
// The holder of the one current level record. Every component of a game reads
// and changes the record through here; a new or resumed game replaces it
// whole, so never keep a reference to the record across games: ask Current().
// Asset file: {"type": "SudokuLevelDataSO"}
#include <memory>
#include <string>

#include "puzzle/SudokuLevelData.h"
#include "shared/ExtendedSharedAsset.h"
#include "shared/IVariable.h"

class SudokuLevelDataSO : public ExtendedSharedAsset, public IVariable<std::shared_ptr<SudokuLevelData>> {
public:
    static constexpr const char* TYPE_NAME = "SudokuLevelDataSO";

    // The last JSON written by SaveLevelData, for inspection; not a save.
    std::string levelDataLogger;

    std::shared_ptr<SudokuLevelData> GetValue() const override { return currentLevelData; }
    // A null record becomes an empty one: readers never meet a missing record.
    void SetValue(std::shared_ptr<SudokuLevelData> value) override;

    SudokuLevelData& Current() { return *currentLevelData; }
    const SudokuLevelData& Current() const { return *currentLevelData; }

    void SaveLevelData();

private:
    std::shared_ptr<SudokuLevelData> currentLevelData = std::make_shared<SudokuLevelData>();
};
