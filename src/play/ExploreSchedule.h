#pragma once
// Which rule variant the explore mode offers on a day, and the keys its data lives under.
// One variant a day, alternating by the day of the month, so a player meets both within two
// days; `reverseMode` swaps them.
#include <string>

#include "play/SudokuModeName.h"

class ExploreSchedule {
public:
    static SudokuModeName VariantOfDay(int dayOfMonth, bool reverseMode) {
        const bool even = dayOfMonth % 2 == 0;
        return even != reverseMode ? SudokuModeName::Killer : SudokuModeName::Frozen;
    }
    // "Explore_Killer_gameMode": the level record of the day's game.
    static std::string LevelResumeKey(SudokuModeName variant) {
        return std::string("Explore_") + SudokuModeNameText(variant) + "_gameMode";
    }
    // "Explore_Killer": the variant's own data (cages or ice).
    static std::string VariantDataKey(SudokuModeName variant) {
        return std::string("Explore_") + SudokuModeNameText(variant);
    }
    static constexpr const char* PLAY_DATE_KEY = "Explore_datetime";
};
