#include "progression/LevelAward.h"

#include <algorithm>

int LevelAward::Threshold(ISearch<int, int>& thresholds, int level) {
    return std::max(1, thresholds.Search(level));
}

LevelAward LevelAward::Compute(int level, int currentExp, int exp, ISearch<int, int>& thresholds) {
    LevelAward award;
    award.level = std::clamp(level, 1, MAX_LEVEL);
    award.expLevelUp = Threshold(thresholds, award.level);
    // Wide enough for any two stored ints: an award never wraps around.
    long long total = static_cast<long long>(std::max(0, exp)) + std::max(0, currentExp);
    while (total >= award.expLevelUp && award.level < MAX_LEVEL) {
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
        if (award.segments.size() > MAX_SEGMENTS) award.segments.erase(award.segments.begin());
    }
    // Below the highest level the rest is below its threshold; at it the bar stays full.
    award.currentExp = static_cast<int>(std::min<long long>(total, award.expLevelUp));
    // The last stretch: what is left inside the level reached (an empty bar
    // when the award lands exactly on a threshold).
    award.segments.push_back({award.level, award.currentExp, award.expLevelUp, -1});
    return award;
}
