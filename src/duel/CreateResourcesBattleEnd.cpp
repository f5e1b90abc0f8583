/*
 * Builds the reward list of a won or drawn duel from the difficulty, the injected experience
 * calculator and random rolls. Both paths rebuild resourcesClaim from empty, publish a copy and
 * return that copy, so a result must be read or copied before the next call replaces it.
 */
#include "duel/CreateResourcesBattleEnd.h"

#include <cmath>

namespace {

ResourceData Line(const char* name, ResourceId id, int amount) {
    return ResourceData{name, id, amount};
}

}  // namespace

int CreateResourcesBattleEnd::Experience(int difficulty, float rate) const {
    // With no calculator set, the experience is 1 whatever the difficulty and rate.
    return calculatorExpGained ? calculatorExpGained(difficulty, rate) : 1;
}

void CreateResourcesBattleEnd::Publish() {
    resourcesClaimOutside = resourcesClaim;
}

const std::vector<ResourceData>& CreateResourcesBattleEnd::WinGame() {
    const int d = difficultIndexBattleDuelOutside;
    // A difficulty outside the rate table, or an empty table, gives no bonus.
    increaseExpRate =
        d >= 0 && d < static_cast<int>(increaseRateExpBattleMode.size()) ? increaseRateExpBattleMode[d] : 0.0f;
    expGained = Experience(d, increaseExpRate);
    // The rate is the lowest roll that earns the reward, so raising it makes hints rarer. With the
    // defaults, a roll of 50 or more out of 0 to 100 earns them; the life below follows the same
    // rule with its own roll.
    const int hints = rndRateHintGained.GetValueRnd() >= rateHintGained ? rndHintAmount.GetValueRnd() : 0;
    const int lives = rndRateLifeGained.GetValueRnd() >= rateLifeGained ? lifeAmount : 0;
    resourcesClaim.clear();
    resourcesClaim.push_back(Line("exp", ResourceId::Exp_Gained, expGained));
    if (hints > 0) resourcesClaim.push_back(Line("hint", ResourceId::Hint, hints));
    if (lives > 0) resourcesClaim.push_back(Line("life", ResourceId::Life, lives));
    Publish();
    return resourcesClaimOutside;
}

const std::vector<ResourceData>& CreateResourcesBattleEnd::DrawGame() {
    increaseExpRate = 0.0f;
    // A divisor of zero or less is taken as 1. With the default of 2, an experience of 25 becomes
    // 12.5 and then 12, while 27 becomes 13.5 and then 14.
    const float half = static_cast<float>(Experience(difficultIndexBattleDuelOutside, 0.0f)) /
                       (expGainedDivisionDrawGame > 0.0f ? expGainedDivisionDrawGame : 1.0f);
    // nearbyint rounds halves to even under the default rounding mode.
    expGained = static_cast<int>(std::nearbyint(half));
    resourcesClaim.clear();
    resourcesClaim.push_back(Line("exp", ResourceId::Exp_Gained, expGained));
    resourcesClaim.push_back(Line("life", ResourceId::Life, lifeAmount));
    Publish();
    return resourcesClaimOutside;
}
