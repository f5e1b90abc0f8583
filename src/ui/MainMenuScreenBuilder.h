#pragma once
// Builds the main menu screen "menu": the title, New Game and Continue, the
// cards of the daily challenge, journey, duel and explore modes and the
// bottom row of statistics, settings and profile. Objects (paths a script
// taps): menu/play_button, menu/continue_button, menu/daily_card,
// menu/journey_card, menu/battle_card, menu/explore_card,
// menu/statistics_button, menu/settings_button, menu/profile_button.
#include "ui/NavigationRefs.h"

class MainMenuScreen;

class MainMenuScreenBuilder {
public:
    // Cards and the statistics and profile buttons show the screens of those
    // ids (placeholders until their modes exist); settings opens "settings".
    static MainMenuScreen& Build(engine::SceneObject& parent, const NavigationRefs& nav);
};
