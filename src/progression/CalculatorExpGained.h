#pragma once
// The experience of a duel: the difficulty's base, plus the player's
// experience-rate benefit, plus the caller's own rate (a win streak):
//   result = b + round(rate * b) + round(b * increaseRate), at least 1,
// rounding halves to even. A difficulty outside the list gives 1.
#include <vector>

#include "progression/ResourceData.h"
#include "shared/IVariable.h"

class CalculatorExpGained {
public:
    std::vector<ResourceData> difficultModeExpGained;
    IVariable<float>* rateExpGainedLevelRank = nullptr;
    int expGained = 0;

    int Calculator(int difficultModeIndex, float increaseRate);
};
