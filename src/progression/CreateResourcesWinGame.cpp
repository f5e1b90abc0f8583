/*
 * Rebuilds resourcesWinGame on each call, publishes it when an outside variable is set and returns
 * a reference to the same list, which the next call overwrites.
 */
#include "progression/CreateResourcesWinGame.h"

#include "play/GameModeName.h"

const std::vector<ResourceData>& CreateResourcesWinGame::OnCreateResources(int difficultIndex) {
    resourcesWinGame.clear();
    // Without a source the list is empty, so any index gets the default line of 1 experience.
    const std::vector<ResourceData> perDifficulty =
        expGainedDifficultyMode ? expGainedDifficultyMode->GetValue() : std::vector<ResourceData>{};
    if (difficultIndex >= 0 && difficultIndex < static_cast<int>(perDifficulty.size()))
        resourcesWinGame.push_back(perDifficulty[static_cast<std::size_t>(difficultIndex)]);
    else
        resourcesWinGame.push_back({"exp", ResourceId::Exp_Gained, 1});
    const bool newRecord = isNewRecord && isNewRecord->GetValue();
    const int mode = gameModeNameIndex ? gameModeNameIndex->GetValue() : 0;
    // One test for both reasons, so a battle that also sets a record gets the bonus once.
    if (newRecord || mode == static_cast<int>(GameModeName::Battle))
        resourcesWinGame.insert(resourcesWinGame.end(), resourcesBonusNewRecord.begin(),
                                resourcesBonusNewRecord.end());
    if (resourcesWinGameOutside) resourcesWinGameOutside->SetValue(resourcesWinGame);
    return resourcesWinGame;
}
