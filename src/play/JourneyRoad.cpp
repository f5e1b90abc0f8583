/*
 * Does the level arithmetic of the journey and stores one integer flag per node for bonuses
 * already handed out. Level numbers start at 1, while stored and flag indices start at 0.
 */
#include "play/JourneyRoad.h"

#include <algorithm>

#include "engine/core/Logger.h"
#include "shared/SaveAndLoadData.h"

bool JourneyRoad::IsBonusLevel(int levelNumber) const {
    // Testing nodesOnPack first keeps the modulo from dividing by zero.
    return nodesOnPack > 0 && levelNumber > 0 && levelNumber % nodesOnPack == 0;
}

int JourneyRoad::ClampCurrentIndex(int storedIndex, bool log) const {
    const int clamped = std::clamp(storedIndex, 0, TotalNodes());
    if (log && clamped != storedIndex)
        engine::Logger::Warning("[JourneyRoad] The stored current level ", storedIndex,
                                " is outside the road 0..", TotalNodes(), "; level index ", clamped,
                                " is used");
    return clamped;
}

int JourneyRoad::IndexAfterWin(int currentIndex, int levelNumber) const {
    // At index 4, winning level 5 gives 5 and replaying level 2 keeps 4.
    return std::clamp(std::max(currentIndex, levelNumber), 0, TotalNodes());
}

std::string JourneyRoad::BonusFlagKey(int nodeIndex) {
    return std::string(KEY_JOURNEY_LEVEL_BONUS_OBTAIN_REWARDS) + "_" + std::to_string(nodeIndex);
}

bool JourneyRoad::IsBonusObtained(int nodeIndex) {
    return SaveAndLoadData::GetInt(BonusFlagKey(nodeIndex), 0) == 1;
}

void JourneyRoad::MarkBonusObtained(int nodeIndex) {
    SaveAndLoadData::SaveInt(BonusFlagKey(nodeIndex), 1);
}

void JourneyRoad::ResetBonusFlags() const {
    // The inclusive bound covers the node above the top pack: 20 packs of 3 clear indices 0 to 60.
    for (int i = 0; i <= packPool * nodesOnPack; ++i) SaveAndLoadData::SaveInt(BonusFlagKey(i), 0);
}
