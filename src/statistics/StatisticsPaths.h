#pragma once
// The resource paths of the statistics.
class StatisticsPaths {
public:
    static constexpr const char* STATISTICS_SAVE_AND_LOAD_DATA =
        "SharedAsset/variables/save_and_load_data/statistics/var_string_statistics_save_and_load_data";
    // Set when a win beats the best time; whoever reads it clears it.
    static constexpr const char* IS_NEW_BEST_TIME =
        "SharedAsset/variables/statistics/var_bool_is_new_best_time";
    static constexpr const char* STATISTICS_GAME_MODES =
        "SharedAsset/variables/statistics/var_statistics_game_modes";
};
