#pragma once
// What one award of experience does to the player level, worked out before
// anything is shown: the new level and experience inside it, the levels
// gained and the bar stretches to animate. Pure arithmetic on the threshold
// table, so it is the same in the game and in the tests.
//
//   auto award = LevelAward::Compute(level, currentExp, 250, thresholds);
//   // award.level, award.currentExp, award.levelsGained, award.segments
#include <cstddef>
#include <vector>

#include "progression/EachLevelData.h"
#include "util/ISearch.h"

struct LevelAward {
    // The highest level; experience beyond it fills its bar and stops there.
    static constexpr int MAX_LEVEL = 9999;
    // Stretches the bars play at most: a huge award shows its last levels.
    static constexpr std::size_t MAX_SEGMENTS = 12;

    int level = 1;
    int currentExp = 0;
    int expLevelUp = 1;  // experience needed to leave `level`
    int levelsGained = 0;
    std::vector<EachLevelData> segments;

    // thresholds: level -> experience needed to leave it; every answer must be
    // at least 1 (a smaller one is read as 1, so the loop always ends).
    static LevelAward Compute(int level, int currentExp, int exp, ISearch<int, int>& thresholds);
    static int Threshold(ISearch<int, int>& thresholds, int level);
};
