#pragma once
// The level catalogue: draws a random level file of a difficulty, builds the
// level record from it and makes it the current game.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "puzzle/GetTextAssetsFromResource.h"
#include "puzzle/SudokuLevelData.h"

class BoolVariable;
class IntVariableSO;
class SudokuLevelDataSO;

class SudokuLevelsContainer : public engine::Component {
public:
    // The level source of one difficulty.
    struct LevelsAssetGroup {
        GetTextAssetsFromResource* value = nullptr;
    };

    // File numbers are drawn from 1 to this value - 1; every difficulty shares it.
    IntVariableSO* levelsLimited = nullptr;
    // Indexed by difficulty index.
    std::vector<LevelsAssetGroup> levelsAssetAllMode;
    BoolVariable* isNoteActive = nullptr;
    SudokuLevelDataSO* currentLevelData = nullptr;
    // When set, levelsLimited is made to follow the files shipped (the
    // difficulty with the fewest numbered files decides).
    bool followShippedLevels = true;

    void Awake() override;

    // Starts a new puzzle of the difficulty. A negative index (a replay keeps
    // its record) does nothing and gives true; an index without a source or a
    // level that cannot be read is logged, keeps the current record and gives false.
    bool RegisterNewLevelData(int diffcultIndex);
    std::shared_ptr<SudokuLevelData> GetLevelDataRandom(int modeIndex);
    std::shared_ptr<const TextAsset> GetLevelAssetRandomFromResource(int modeIndex);

    // The number of numbered files of the difficulty with the fewest, or 0.
    int CountShippedLevels() const;
    void LoadComponents();

private:
    GetTextAssetsFromResource* SourceOf(int modeIndex) const;
    void SyncLevelsLimitedWithShippedFiles();
};
