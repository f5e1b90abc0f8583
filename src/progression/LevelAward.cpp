#include "progression/LevelAward.h"

#include <algorithm>

int LevelAward::Threshold(ISearch<int, int>& thresholds, int level) {
    return std::max(1, thresholds.Search(level));
}

LevelAward LevelAward::Compute(int level, int currentExp, int exp, ISearch<int, int>& thresholds) {
    LevelAward award;
    award.level = level;
    award.expLevelUp = Threshold(thresholds, level);
    int total = std::max(0, exp) + std::max(0, currentExp);
    while (total >= award.expLevelUp) {
        EachLevelData segment;
        segment.exp_ = award.expLevelUp;
        segment.currentExpLevelUp = award.expLevelUp;
        total -= award.expLevelUp;
        ++award.level;
        ++award.levelsGained;
        award.expLevelUp = Threshold(thresholds, award.level);
        segment.levelIndex = award.level;
        segment.nextExpLevelUp = award.expLevelUp;
        award.segments.push_back(segment);
    }
    award.currentExp = total;
    // The last stretch: what is left inside the level reached (an empty bar
    // when the award lands exactly on a threshold).
    award.segments.push_back({award.level, total, award.expLevelUp, -1});
    return award;
}
