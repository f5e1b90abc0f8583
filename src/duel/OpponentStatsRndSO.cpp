/*
 * Draws one clamped figure: base 3 with offset -5 stores 0.
 */
#include "duel/OpponentStatsRndSO.h"

float OpponentStatsRndSO::Draw() {
    const float value = statsBase + static_cast<float>(statsRangeRnd.GetValueRnd());
    statsValue = value > 0.0f ? value : 0.0f;
    return statsValue;
}
