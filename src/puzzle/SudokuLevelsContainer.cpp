#include "puzzle/SudokuLevelsContainer.h"

#include <algorithm>
#include <limits>

#include "engine/core/Logger.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/BoolVariable.h"
#include "shared/IntVariableSO.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "util/RandomUtility.h"

void SudokuLevelsContainer::Awake() {
    LoadComponents();
    if (followShippedLevels) SyncLevelsLimitedWithShippedFiles();
}

void SudokuLevelsContainer::LoadComponents() {
    isNoteActive = SearchDataFromResourcesFolder::Get<BoolVariable>(ResourcesPathGame::NOTE_CELL_ENABLED);
    currentLevelData =
        SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
}

bool SudokuLevelsContainer::RegisterNewLevelData(int diffcultIndex) {
    if (diffcultIndex < 0) return true;
    if (isNoteActive) isNoteActive->SetValue(false);
    auto record = GetLevelDataRandom(diffcultIndex);
    if (!record) return false;
    record->difficultIndex = diffcultIndex;
    if (currentLevelData) currentLevelData->SetValue(std::move(record));
    return currentLevelData != nullptr;
}

std::shared_ptr<SudokuLevelData> SudokuLevelsContainer::GetLevelDataRandom(int modeIndex) {
    auto asset = GetLevelAssetRandomFromResource(modeIndex);
    if (!asset) return nullptr;
    auto record = std::make_shared<SudokuLevelData>(asset->text);
    if (!record->HasGame()) {
        engine::Logger::Error("[SudokuLevelsContainer] Level file ", asset->name, " of difficulty ",
                              modeIndex, " cannot be played; the new game does not start");
        return nullptr;
    }
    return record;
}

std::shared_ptr<const TextAsset> SudokuLevelsContainer::GetLevelAssetRandomFromResource(int modeIndex) {
    GetTextAssetsFromResource* source = SourceOf(modeIndex);
    if (!source) return nullptr;
    const int limit = levelsLimited ? levelsLimited->GetValue() : 0;
    if (limit < 2)
        engine::Logger::Error("[SudokuLevelsContainer] levelsLimited is ", limit, "; at least 2 is needed");
    const int fileNumber = RandomUtility::RandomInteger(1, limit);
    return source->Request(std::to_string(fileNumber));
}

int SudokuLevelsContainer::CountShippedLevels() const {
    int fewest = std::numeric_limits<int>::max();
    for (const auto& group : levelsAssetAllMode) {
        if (group.value) fewest = std::min(fewest, group.value->CountNumberedFiles());
    }
    return fewest == std::numeric_limits<int>::max() ? 0 : fewest;
}

GetTextAssetsFromResource* SudokuLevelsContainer::SourceOf(int modeIndex) const {
    if (modeIndex < 0 || modeIndex >= static_cast<int>(levelsAssetAllMode.size()) ||
        !levelsAssetAllMode[modeIndex].value) {
        engine::Logger::Error("[SudokuLevelsContainer] No level source for difficulty ", modeIndex);
        return nullptr;
    }
    return levelsAssetAllMode[modeIndex].value;
}

void SudokuLevelsContainer::SyncLevelsLimitedWithShippedFiles() {
    if (!levelsLimited || levelsAssetAllMode.empty()) return;
    const int shipped = CountShippedLevels();
    if (shipped == 0) {
        engine::Logger::Error("[SudokuLevelsContainer] No level files found; levelsLimited stays ",
                              levelsLimited->GetValue());
        return;
    }
    levelsLimited->SetValue(shipped + 1);
}
