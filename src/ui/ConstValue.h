#pragma once
// The names of the game's screens and popups; scripts tap objects by them.
struct ConstValue {
    struct ScreenObjName {
        static constexpr const char* CALENDAR = "calendar";
        static constexpr const char* GAME = "game";
        static constexpr const char* JOURNEY = "journey";
        static constexpr const char* MENU = "menu";
        static constexpr const char* VERSUS = "versus";
        static constexpr const char* RANKING_DISPLAY = "ranking_display";
        // Screens of the menu that later updates fill.
        static constexpr const char* EXPLORE = "explore";
        static constexpr const char* STATISTICS = "statistics";
        static constexpr const char* PROFILE = "profile";
    };
    static constexpr const char* START_SCREEN_ID = "main";

    static constexpr const char* POPUP_REWARD = "reward";
    static constexpr const char* POPUP_HINT_REWARD = "hintreward";
    static constexpr const char* POPUP_RATE_US = "rateus";
    static constexpr const char* POPUP_CALENDAR = "calendar";
    static constexpr const char* POPUP_DAILY_TROPHIES_ROOM = "daily_trophies_room";
    static constexpr const char* POPUP_WIN = "win";
    static constexpr const char* POPUP_NEW_GAME = "newgame";
    static constexpr const char* POPUP_THEMES = "themes";
    static constexpr const char* POPUP_SECOND_CHANCE = "secondchance";
    static constexpr const char* POPUP_GAME_OVER = "gameover";
    static constexpr const char* POPUP_PAUSE = "pause";
    static constexpr const char* POPUP_STATISTICS = "statistics";
    static constexpr const char* POPUP_LANGUAGE = "language";
    static constexpr const char* POPUP_SUGGEST_HINT = "suggesthint";
    static constexpr const char* POPUP_LEVEL_UP = "levelup";
    // The player level, the profile and the ads.
    static constexpr const char* POPUP_RANK_UP = "rankup";
    static constexpr const char* POPUP_PROFILE = "profile";
    static constexpr const char* POPUP_NO_VIDEO = "novideo";
    static constexpr const char* POPUP_HOUSE_AD = "housead";
    // The settings popup of the menu and the game screen.
    static constexpr const char* POPUP_SETTINGS = "settings";
    // The ranks of the player level and what each gives.
    static constexpr const char* POPUP_BENEFITS = "benefits";
};
