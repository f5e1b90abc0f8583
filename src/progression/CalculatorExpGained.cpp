/*
 * Adds two separately rounded bonuses to the difficulty's base and keeps the result in expGained
 * as well as returning it.
 */
#include "progression/CalculatorExpGained.h"

#include <cmath>

namespace {

int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

int CalculatorExpGained::Calculator(int difficultModeIndex, float increaseRate) {
    if (difficultModeIndex < 0 || difficultModeIndex >= static_cast<int>(difficultModeExpGained.size())) {
        expGained = 1;
        return expGained;
    }
    const int base = difficultModeExpGained[static_cast<std::size_t>(difficultModeIndex)].amount;
    const float rate = rateExpGainedLevelRank ? rateExpGainedLevelRank->GetValue() : 0.0f;
    // With base 5 and both rates 0.5, each 2.5 rounds to 2, giving 9; rounding the sum once would
    // give 10.
    const int result = base + RoundHalfEven(rate * static_cast<float>(base)) +
                       RoundHalfEven(static_cast<float>(base) * increaseRate);
    expGained = result <= 1 ? 1 : result;
    return expGained;
}
