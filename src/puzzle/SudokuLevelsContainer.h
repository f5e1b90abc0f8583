#pragma once
// The level catalogue: draws a random level file of a difficulty, builds the
// level record from it and makes it the current game.
//
// Each difficulty draws among the numbered files its folder really holds
// (below levelsLimited): a gap in one folder is logged once and costs only
// the missing files, never the files after it or another difficulty's. A
// file that cannot be read, that holds no game, or whose solution is not a
// valid grid (so that its clues contradict each other) is logged, never
// drawn again, and another file of the difficulty is drawn instead.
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
    // largest file number of any difficulty decides).
    bool followShippedLevels = true;

    void Awake() override;

    // Starts a new puzzle of the difficulty. A negative index (a replay keeps
    // its record) does nothing and gives true; an index without a source or a
    // level that cannot be read is logged, keeps the current record and gives false.
    bool RegisterNewLevelData(int diffcultIndex);
    std::shared_ptr<SudokuLevelData> GetLevelDataRandom(int modeIndex);
    std::shared_ptr<const TextAsset> GetLevelAssetRandomFromResource(int modeIndex);

    // The largest file number shipped in any difficulty, or 0.
    int CountShippedLevels();
    // The file numbers the folder of a difficulty holds, in order.
    const std::vector<int>& ShippedNumbers(int modeIndex);
    void LoadComponents();

    // A record the player can finish: a game whose solution holds every
    // digit once in each row, column and box, and whose clues are the solution's.
    static bool IsPlayable(const SudokuLevelData& record);

private:
    GetTextAssetsFromResource* SourceOf(int modeIndex) const;
    void SyncLevelsLimitedWithShippedFiles();
    void ListShippedFiles();
    static std::vector<int> NumberedFilesIn(const GetTextAssetsFromResource& source);
    static void LogGaps(const GetTextAssetsFromResource& source, int modeIndex, const std::vector<int>& numbers);
    // The files of the difficulty below the limit, not yet found unplayable.
    std::vector<int> Candidates(int modeIndex);
    void TakeOutOfTheDraw(int modeIndex, int fileNumber);

    // Per difficulty: the file numbers shipped, and those found unplayable.
    std::vector<std::vector<int>> shippedNumbers;
    std::vector<std::vector<int>> unplayableNumbers;
};
