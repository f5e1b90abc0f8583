#pragma once
// One of the bot's figures (its wins or its losses): a base plus a drawn
// offset, never below 0. Reading gives the last draw; writing draws anew.
#include "util/RandomIntValue.h"

class OpponentStatsRndSO {
public:
    float statsBase = 0.0f;
    RandomIntValue statsRangeRnd;
    float statsValue = 0.0f;

    float GetValue() const { return statsValue; }
    void SetValue(float) { Draw(); }
    float Draw();
};
