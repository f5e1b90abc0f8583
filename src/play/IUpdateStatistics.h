#pragma once
// Where a play mode reports a game's statistics. The statistics store
// implements it and hands itself to the play mode when a game starts; a play
// mode without one simply reports nothing.
#include "play/StatisticsName.h"

class IUpdateStatistics {
public:
    virtual ~IUpdateStatistics() = default;
    // `replace` is passed as false by every caller.
    virtual void UpdateStatistics(StatisticsName statisticsName, float amount, bool replace) = 0;
};
