#pragma once
// The resource paths of the resources and their timers. Paths are relative to
// the resources folder, without extension.
class ResourcesPathProgression {
public:
    // The registry of the scene's resources.
    static constexpr const char* RESOURCE_FACTORY = "SharedAsset/variables/resources/var_resource_factory";

    // The stored amounts (persisted ints).
    static constexpr const char* HINT_BOOSTER_SAVE_AND_LOAD_DATA =
        "SharedAsset/variables/save_and_load_data/resources/var_int_hint_booster_save_and_load_data";
    static constexpr const char* LIFE_SAVE_AND_LOAD_DATA =
        "SharedAsset/variables/save_and_load_data/resources/var_int_life_save_and_load_data";
    static constexpr const char* EXP_GAINED_SAVE_AND_LOAD_DATA =
        "SharedAsset/variables/save_and_load_data/resources/var_int_exp_gained_save_and_load_data";

    // Seconds added to the life refill period (benefits of the player level write it).
    static constexpr const char* COOLDOWN_RESTORE_LIFE_TIME =
        "SharedAsset/variables/resources/var_float_cooldown_restore_life_time";

    // The hint boosters, for the hint button: the amount after every change,
    // and a hint asked for with none left.
    static constexpr const char* EVT_HINT_BOOSTER_AMOUNT_CHANGED =
        "SharedAsset/events/resources/evt_hint_booster_amount_changed";
    static constexpr const char* EVT_HINT_BOOSTER_EMPTY =
        "SharedAsset/events/resources/evt_hint_booster_empty";

    // The player level: the stored level and experience inside it, the
    // threshold table, the tiers, the unlocks and what the popups share.
    static constexpr const char* USER_LEVEL_SAVE_AND_LOAD_DATA =
        "SharedAsset/variables/save_and_load_data/user_level/var_int_user_level_save_and_load_data";
    static constexpr const char* USER_LEVEL_CURRENT_EXP_SAVE_AND_LOAD_DATA =
        "SharedAsset/variables/save_and_load_data/user_level/var_int_user_level_current_exp_save_and_load_data";
    static constexpr const char* SEARCH_EXP_LEVEL_UP = "SharedAsset/variables/user_level/var_search_exp_level_up";
    static constexpr const char* BENEFIT_CONTAINER =
        "SharedAsset/variables/user_level/var_benefit_user_level_up_data_container";
    static constexpr const char* UNLOCKED_DATA_CONTAINER = "SharedAsset/variables/user_level/var_unlocked_data_container";
    static constexpr const char* RATE_EXP_GAINED_LEVEL_RANK =
        "SharedAsset/variables/user_level/var_float_rate_exp_gained_level_rank";
    static constexpr const char* CURRENT_BENEFIT_DATA = "SharedAsset/variables/user_level/var_current_benefit_data";
    static constexpr const char* UNLOCKED_NEW_TITLE = "SharedAsset/variables/user_level/var_bool_unlocked_new_title";
    static constexpr const char* TOTAL_LEVEL_UP_AMOUNT = "SharedAsset/variables/user_level/var_int_total_level_up_amount";
    static constexpr const char* EVT_LEVEL_UP = "SharedAsset/events/user_level/evt_level_up";
    // Level -> the advice above the list of ranks (a string range table).
    static constexpr const char* SEARCH_BENEFITS_TIP = "SharedAsset/variables/user_level/var_search_benefits_tip";

    // Reward lists: per difficulty, a new best time; the published
    // list of the last win and of the last level-up.
    static constexpr const char* RESOURCES_CLAIM_WIN_GAME = "SharedAsset/variables/resources/var_resources_claim_win_game";
    static constexpr const char* RESOURCES_BONUS_NEW_RECORD =
        "SharedAsset/variables/resources/var_resources_bonus_new_record";
    static constexpr const char* RESOURCES_WIN_GAME_OUTSIDE =
        "SharedAsset/variables/resources/var_resources_win_game_outside";
    static constexpr const char* RESOURCES_CLAIM_LEVEL_UP = "SharedAsset/variables/resources/var_resources_claim_level_up";

    // The player's identity.
    static constexpr const char* MY_USER_DATA = "SharedAsset/variables/profile/var_my_user_data";
    static constexpr const char* EVT_USER_CHANGE_INFO = "SharedAsset/events/profile/evt_user_change_info";

    // Ads: the bonus placement, whether a video can be had, the network.
    static constexpr const char* VIDEO_ADS_BONUS_REWARD = "SharedAsset/variables/ads/var_video_ads_bonus_reward";
    static constexpr const char* VIDEO_ADS_AVAILABLE = "SharedAsset/variables/ads/var_video_ads_available";
    static constexpr const char* NO_INTERNET_CONNECT = "SharedAsset/variables/ads/var_no_internet_connect";
    // The interstitial the player chooses for a doubled level-up, and whether one is ready.
    static constexpr const char* VIDEO_ADS_BONUS_INTERSTITIAL =
        "SharedAsset/variables/ads/var_video_ads_bonus_interstitial";
    static constexpr const char* VIDEO_ADS_INTERSTITIAL_AVAILABLE =
        "SharedAsset/variables/ads/var_video_ads_interstitial_available";

    // Word-table keys.
    static constexpr const char* KEY_LIFE_FULL = "life_full";
};
