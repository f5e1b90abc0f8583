#pragma once
// The rewards of a duel. A win gives experience by difficulty with the
// duel's bonus rate, and by chance hint boosters and a life; a draw gives
// half the experience (without the bonus) and a life, never hints. A lost
// duel gives nothing. The list is published for the claim step.
#include <functional>
#include <vector>

#include "progression/ResourceData.h"
#include "util/RandomFloatValue.h"
#include "util/RandomIntValue.h"

class CreateResourcesBattleEnd {
public:
    int difficultIndexBattleDuelOutside = 3;
    std::vector<ResourceData> resourcesClaimOutside;
    std::vector<float> increaseRateExpBattleMode;
    float expGainedDivisionDrawGame = 2.0f;
    // Experience of (difficulty, bonus rate): the player level's calculator.
    std::function<int(int difficulty, float increaseRate)> calculatorExpGained;
    float rateHintGained = 50.0f;
    RandomFloatValue rndRateHintGained{0.0f, 100.0f};
    RandomIntValue rndHintAmount{1, 3};
    int lifeAmount = 1;
    float rateLifeGained = 50.0f;
    RandomFloatValue rndRateLifeGained{0.0f, 100.0f};
    int expGained = 0;
    std::vector<ResourceData> resourcesClaim;
    float increaseExpRate = 0.0f;

    const std::vector<ResourceData>& WinGame();
    const std::vector<ResourceData>& DrawGame();

private:
    int Experience(int difficulty, float rate) const;
    void Publish();
};
