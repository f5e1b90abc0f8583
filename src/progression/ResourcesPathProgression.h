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

    // Word-table keys.
    static constexpr const char* KEY_LIFE_FULL = "life_full";
};
