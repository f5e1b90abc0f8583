// The front end through the real game: taps reach only what a finger could
// reach, and the settings a player picks survive a restart.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "GameRun.h"

namespace {

using script_test::GameRun;

constexpr const char* OPEN_SETTINGS =
    "wait 1\n"
    "tap menu/settings_button\n"
    "wait 0.5\n";

TEST(SettingsScript, LanguageAndThemeAreKeptAcrossARestart) {
    GameRun run;
    const auto first = run.Play(std::string(OPEN_SETTINGS) +
                                "tap popups/settings/card/language_row\n"
                                "wait 0.5\n"
                                "state\n"
                                "tap popups/language/card/list/content/list_item_2/row\n"
                                "wait 0.5\n"
                                "state\n"
                                "back\n"
                                "wait 0.5\n"
                                "tap popups/settings/card/theme_row/theme_dark\n"
                                "wait 0.5\n"
                                "back\n"
                                "wait 0.5\n"
                                "state\n"
                                "quit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // In order: both popups open, just after the language row is tapped, and after the last back.
    ASSERT_EQ(first.states.size(), 3u) << first.out;
    EXPECT_EQ(first.states[0]["popups"], (nlohmann::ordered_json{"settings", "language"}))
        << "the language list opens above the settings";
    EXPECT_EQ(first.states[1]["language"], 2);
    const auto& closed = first.states[2];
    EXPECT_EQ(closed["screen"], "menu");
    EXPECT_EQ(closed["popups"], nlohmann::ordered_json::array()) << "back closed every popup";
    EXPECT_EQ(closed["language"], 2);
    EXPECT_EQ(closed["theme"], 1);

    // This script taps nothing, so the two values can only come from what the first run saved.
    const auto again = run.Play("wait 0.5\nstate\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.LastState()["language"], 2);
    EXPECT_EQ(again.LastState()["theme"], 1);
}

TEST(SettingsScript, AMenuButtonUnderAnOpenPopupCannotBeTapped) {
    GameRun run;
    const auto output = run.Play(std::string(OPEN_SETTINGS) + "tap menu/play_button\n");
    EXPECT_EQ(output.exitCode, 1);
    // The 4 is the script line of the refused tap, right after the three opening lines. The text
    // stops at "popups/settings", so a child of that popup may be the one named as covering the
    // button.
    EXPECT_NE(output.err.find(":4: 'menu/play_button' is covered by 'popups/settings"), std::string::npos)
        << output.err;
}

TEST(SettingsScript, ObjectsListsWhatCanBeTappedWithItsRectangle) {
    GameRun run;
    const auto output = run.Play("wait 1\nobjects\n");
    ASSERT_EQ(output.exitCode, 0) << output.err;
    // Without this flag a missing button would pass, as the loop would then check nothing.
    bool listed = false;
    for (const auto& line : output.lines) {
        // Looking only at position 0 makes this a starts-with test, and the trailing space keeps
        // out longer names.
        if (line.rfind("menu/settings_button ", 0) != 0) continue;
        listed = true;
        float x = 0, y = 0, width = 0, height = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "menu/settings_button %f %f %f %f", &x, &y, &width, &height), 4)
            << line;
        EXPECT_GT(width, 0.0f);
        EXPECT_GT(height, 0.0f);
        EXPECT_GE(x, 0.0f);
        EXPECT_LE(x + width, 1080.0f);
    }
    EXPECT_TRUE(listed) << output.out;
    for (const auto& line : output.lines)
        EXPECT_EQ(line.rfind("popups/", 0), std::string::npos) << "a closed popup takes no taps: " << line;
}

}  // namespace
