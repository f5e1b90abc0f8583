/*
 * Spells each resource path once as a compile-time constant, so that different components use the
 * same text and reach the same asset, as SharedAssetLibrary keeps one asset per exact path. Two
 * functions gather the constants: SaveAndLoadPaths gives the persisted settings to the lifecycle
 * runner, and All adds the remaining holders and channels. A new constant joins neither list by
 * itself; it has to be added by hand to the right array.
 */
#pragma once
// Every resource path the code looks up, under upper-case names. Paths are
// relative to the resources folder and have no extension; the data file of
// each is the path + ".json".
#include <array>
#include <cstddef>
#include <string_view>

// Has static members only, so it is used without an object. The path text does not decide the
// type: the "type" entry of the data file selects the class that is created, and a lookup asking
// for an unrelated type gets nullptr.
class ResourcesPathGame {
public:
    // Settings (persisted holders).
    static constexpr const char* ENABLED_AUTO_REMOVE_NOTES_SAVE_AND_LOAD_DATA =
        "SharedAsset/variables/save_and_load_data/game_settings/"
        "var_bool_enabled_auto_remove_notes_save_and_load_data";
    // Adjacent literals are joined with nothing in between, so the first piece has to end in a
    // slash for the folder and the file name to form one path.
    static constexpr const char* ENABLED_FIRST_NUMBER_SAVE_AND_LOAD_DATA =
        "SharedAsset/variables/save_and_load_data/game_settings/"
        "var_bool_enabled_first_number_save_and_load_data";
    static constexpr const char* ENABLED_HIGHLIGHT_SAME_NUMBER_SAVE_AND_LOAD_DATA =
        "SharedAsset/variables/save_and_load_data/game_settings/"
        "var_bool_enabled_highlight_same_number_save_and_load_data";
    static constexpr const char* ENABLED_PREVENT_MISTAKES_NOTE_SAVE_AND_LOAD_DATA =
        "SharedAsset/variables/save_and_load_data/game_settings/"
        "var_bool_enabled_prevent_mistakes_note_save_and_load_data";
    static constexpr const char* ENABLED_REGION_HIGHLIGHT_SAVE_AND_LOAD_DATA =
        "SharedAsset/variables/save_and_load_data/game_settings/"
        "var_bool_enabled_region_highlight_save_and_load_data";
    static constexpr const char* ENABLED_VIBRATION_SAVE_AND_LOAD_DATA =
        "SharedAsset/variables/save_and_load_data/game_settings/"
        "var_bool_enabled_vibration_save_and_load_data";
    // Declared before the mistakes limit but listed last in SaveAndLoadPaths, so a runner given
    // that list handles it tenth, after the theme.
    static constexpr const char* ENABLED_SOUND_SAVE_AND_LOAD_DATA =
        "SharedAsset/variables/save_and_load_data/game_settings/"
        "var_bool_enabled_sound_save_and_load_data";
    static constexpr const char* MISTAKES_LIMIT_NUMBER_SAVE_AND_LOAD_DATA =
        "SharedAsset/variables/save_and_load_data/game_settings/"
        "var_int_mistakes_limit_number_save_and_load_data";
    // Sits under int_value and not under game_settings, so the folder alone does not tell which
    // assets are persisted settings; SaveAndLoadPaths does.
    static constexpr const char* CURRENT_LANGUAGE_SAVE_AND_LOAD_DATA =
        "SharedAsset/variables/save_and_load_data/int_value/var_int_current_language_save_and_load_data";
    static constexpr const char* CURRENT_THEME_SAVE_AND_LOAD_DATA =
        "SharedAsset/variables/save_and_load_data/int_value/var_int_current_theme_save_and_load_data";

    // In-memory holders.
    static constexpr const char* CURRENT_LEVEL_DATA =
        "SharedAsset/variables/level_data/var_current_level_data";
    static constexpr const char* NOTE_CELL_ENABLED =
        "SharedAsset/variables/playing/var_bool_note_cell_enabled";
    static constexpr const char* PREV_CLICKED_ANIMATION_PLAYING =
        "SharedAsset/variables/global/var_bool_prev_clicked_animation_playing";
    // The capitals in Game_Modes matter: the library compares paths exactly, so another casing
    // would be a different key.
    static constexpr const char* CURRENT_GAME_MODE_INDEX_PLAYING =
        "SharedAsset/variables/Game_Modes/var_int_current_game_mode_index_playing";
    static constexpr const char* GAME_MODE_INFO =
        "SharedAsset/variables/Game_Modes/var_string_game_mode_info";
    static constexpr const char* LOCALIZED_WORDS =
        "SharedAsset/variables/localized_words/var_localized_words";

    // Event channels.
    static constexpr const char* EVT_FILL_NUMBER_WRONG = "SharedAsset/events/playing/evt_fill_number_wrong";
    // A separate asset from NOTE_CELL_ENABLED despite the similar name: the paths differ, so the
    // two lookups give different objects.
    static constexpr const char* EVT_NOTE_CELL_ENABLED = "SharedAsset/events/playing/evt_note_cell_enabled";
    static constexpr const char* EVT_PLACE_NUMBER = "SharedAsset/events/playing/evt_place_number";
    static constexpr const char* EVT_LANGUAGE_INDEX_CHANGE =
        "SharedAsset/events/popup/settings/evt_language_index_change";
    static constexpr const char* EVT_THEME_INDEX_CHANGE =
        "SharedAsset/events/popup/settings/evt_theme_index_change";

    // The persisted settings: the usual list of the scene's lifecycle runner.
    static constexpr std::array<std::string_view, 10> SaveAndLoadPaths() {
        // The count of ten is part of the return type: an eleventh entry does not compile, while a
        // missing one leaves an empty view at the end, which the lookup reports as not found. The
        // order here is the order in which the runner calls the hooks.
        return {ENABLED_AUTO_REMOVE_NOTES_SAVE_AND_LOAD_DATA,
                ENABLED_FIRST_NUMBER_SAVE_AND_LOAD_DATA,
                ENABLED_HIGHLIGHT_SAME_NUMBER_SAVE_AND_LOAD_DATA,
                ENABLED_PREVENT_MISTAKES_NOTE_SAVE_AND_LOAD_DATA,
                ENABLED_REGION_HIGHLIGHT_SAVE_AND_LOAD_DATA,
                ENABLED_VIBRATION_SAVE_AND_LOAD_DATA,
                MISTAKES_LIMIT_NUMBER_SAVE_AND_LOAD_DATA,
                CURRENT_LANGUAGE_SAVE_AND_LOAD_DATA,
                CURRENT_THEME_SAVE_AND_LOAD_DATA,
                ENABLED_SOUND_SAVE_AND_LOAD_DATA};
    }

    // Every path above, in the order of the settings table: the persisted
    // settings first, then the holders and channels of play.
    static constexpr auto All() {
        // Being constexpr lets its size serve in the array bound below. Its own count of eleven
        // has to be raised by hand with each new entry.
        constexpr std::array<std::string_view, 11> playing{CURRENT_LEVEL_DATA,
                                                           NOTE_CELL_ENABLED,
                                                           PREV_CLICKED_ANIMATION_PLAYING,
                                                           CURRENT_GAME_MODE_INDEX_PLAYING,
                                                           GAME_MODE_INFO,
                                                           LOCALIZED_WORDS,
                                                           EVT_FILL_NUMBER_WRONG,
                                                           EVT_NOTE_CELL_ENABLED,
                                                           EVT_PLACE_NUMBER,
                                                           EVT_LANGUAGE_INDEX_CHANGE,
                                                           EVT_THEME_INDEX_CHANGE};
        // The length follows both lists, 10 + 11 = 21.
        std::array<std::string_view, SaveAndLoadPaths().size() + playing.size()> all{};
        std::size_t next = 0;
        // The index runs on through both loops: the settings fill 0 to 9, then CURRENT_LEVEL_DATA
        // lands at 10 and EVT_THEME_INDEX_CHANGE at 20.
        for (std::string_view path : SaveAndLoadPaths()) all[next++] = path;
        for (std::string_view path : playing) all[next++] = path;
        return all;
    }
};
