#pragma once
// The reward list of a won game: the experience line of the difficulty and
// the bonus lines of a new best time (or of a duel win). Published in resourcesWinGameOutside for the claim
// step.
#include <vector>

#include "progression/ResourceData.h"
#include "shared/IVariable.h"

class SudokuLevelDataSO;

class CreateResourcesWinGame {
public:
    IVariable<bool>* isNewRecord = nullptr;
    std::vector<ResourceData> resourcesBonusNewRecord;
    IVariable<int>* gameModeNameIndex = nullptr;
    IVariable<std::vector<ResourceData>>* expGainedDifficultyMode = nullptr;
    IVariable<std::vector<ResourceData>>* resourcesWinGameOutside = nullptr;
    std::vector<ResourceData> resourcesWinGame;

    // difficultIndex: the won level's difficulty.
    const std::vector<ResourceData>& OnCreateResources(int difficultIndex);
};
