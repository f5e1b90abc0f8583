// Every text of the main screens fits at the type scale's floor in every
// language. A label shrinks to at most the caption size (32 px); one that
// still spills writes a line to the game's log, so walking the screens in a
// language and reading the log finds a translation or a box that is too
// small for it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GameRun.h"

namespace {

using script_test::GameRun;

constexpr int LANGUAGE_COUNT = 7;

std::string ChooseLanguage(int index) {
    return "wait 1\n"
           "tap menu/settings_button\n"
           "wait 0.5\n"
           "tap popups/settings/card/language_row\n"
           "wait 0.5\n"
           "tap popups/language/card/list/content/list_item_" +
           std::to_string(index) +
           "/row\n"
           "wait 0.5\n"
           "back\n"
           "wait 0.5\n"
           "back\n"
           "wait 0.5\n";
}

// Opens a screen or popup from the menu and goes back to it.
std::string Visit(const std::string& tap, const std::string& inside = "") {
    return "tap " + tap + "\nwait 0.8\n" + inside + "back\nwait 0.8\n";
}

constexpr const char* WALK_GAMES =
    // A killer game (the date is an even day) with its info row and pause.
    "tap menu/explore_card\n"
    "wait 0.8\n"
    "tap explore/card/play_button\n"
    "wait 2\n"
    "cell 4 4\n"
    "tap game/tools/notes_button\n"
    "tap game/info/pause_button\n"
    "wait 0.5\n"
    "back\n"
    "wait 0.5\n"
    "tap game/top_bar/back_button\n"
    "wait 1\n"
    // A classic game.
    "tap menu/play_button\n"
    "wait 0.5\n"
    "tap popups/newgame/card/list/content/list_item_1/list_item_view\n"
    "wait 2\n"
    "tap game/top_bar/settings_button\n"
    "wait 0.5\n"
    "back\n"
    "wait 0.5\n";

std::vector<std::string> Overflows(const std::string& log) {
    std::vector<std::string> found;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.find(" overflows its ") != std::string::npos) found.push_back(line);
    return found;
}

class LabelFloorSlow : public ::testing::TestWithParam<int> {};

TEST_P(LabelFloorSlow, EveryMainScreenFitsAtTheCaptionSize) {
    GameRun run;
    const std::string script =
        ChooseLanguage(GetParam()) + "wait 0.5\n" + Visit("menu/play_button") +
        Visit("menu/statistics_button") + Visit("menu/profile_button") +
        Visit("menu/daily_card", "tap calendar/trophy_room_button\nwait 0.8\nback\nwait 0.5\n") +
        Visit("menu/journey_card") + Visit("menu/battle_card") + Visit("menu/explore_card") + WALK_GAMES +
        "state\nquit\n";
    const auto output = run.Play(script, {"--date", "2026-12-24T10:00", "--seed", "7"});
    ASSERT_EQ(output.exitCode, 0) << output.err;
    ASSERT_EQ(output.LastState()["language"], GetParam());
    EXPECT_EQ(output.LastState()["screen"], "game") << "the walk ended in the classic game";
    const auto spilled = Overflows(GameRun::ReadFile(run.DataDir() / "game.log"));
    EXPECT_TRUE(spilled.empty()) << spilled.size() << " labels spill, the first: " << spilled.front();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LabelFloorSlow, ::testing::Range(0, LANGUAGE_COUNT));

}  // namespace
