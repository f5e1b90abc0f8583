#pragma once
// One stretch of the level bar's award animation: the bar fills to exp_ of
// currentExpLevelUp; when the stretch ends in a level-up (nextExpLevelUp > 0)
// the bar starts again, empty, at the next level's size.
struct EachLevelData {
    int levelIndex = 0;         // the level reached at the end of the stretch
    int exp_ = 0;               // experience shown at the end of the stretch
    int currentExpLevelUp = 0;  // the stretch's full bar
    int nextExpLevelUp = -1;    // the next level's full bar, -1 without a level-up
};
