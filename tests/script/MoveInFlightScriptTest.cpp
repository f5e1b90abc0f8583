// A hint still in its light when the player leaves the game (the hint tapped,
// then Back at once): the hint lands on the way out, is paid once and is
// saved with the game; on the last cell it wins the game, and the win, its
// reward and the statistics count although the menu is showing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameRun.h"
#include "PlayedLevel.h"
#include "ScriptSteps.h"

namespace {

using script_test::CellStep;
using script_test::DigitStep;
using script_test::GameOutput;
using script_test::GameRun;
using script_test::PlayedLevel;
using Json = nlohmann::ordered_json;

using script_test::CONTINUE_GAME;
using script_test::START_EASY_AND_QUIT;
// The back key a frame or two after the tap: well inside the hint's light.
constexpr const char* HINT_THEN_BACK = "tap game/tools/hint_button\nback\n";
constexpr int NEW_PLAYER_HINTS = 3;

bool Listed(const GameOutput& output, const std::string& path) {
    return std::any_of(output.lines.begin(), output.lines.end(),
                       [&path](const std::string& line) { return line.rfind(path + " ", 0) == 0; });
}

// A classic Easy game waiting under Continue, and its level.
PlayedLevel StartWaitingGame(const GameRun& run) {
    const auto started = run.Play(START_EASY_AND_QUIT);
    EXPECT_EQ(started.exitCode, 0) << started.err;
    if (started.states.size() != 1) return PlayedLevel(Json::object());
    return PlayedLevel(started.states[0]["level"]);
}

TEST(MoveInFlightScript, AHintLeftInItsLightLandsPaidOnceAndComesBackUnderContinue) {
    GameRun run;
    const PlayedLevel level = StartWaitingGame(run);
    const auto open = level.OpenCells();
    ASSERT_FALSE(open.empty());
    const auto [row, col] = open[0];

    const auto left = run.Play(std::string(CONTINUE_GAME) + CellStep(row, col) + HINT_THEN_BACK +
                               "wait 1\nstate\nobjects\nquit\n");
    ASSERT_EQ(left.exitCode, 0) << left.err;
    ASSERT_EQ(left.states.size(), 1u) << left.out;
    const Json& menu = left.states[0];
    EXPECT_EQ(menu["screen"], "menu");
    EXPECT_EQ(menu["popups"], Json::array());
    EXPECT_EQ(menu["resources"]["hints"], NEW_PLAYER_HINTS - 1) << "paid once";
    EXPECT_TRUE(Listed(left, "menu/continue_button")) << left.out;

    const auto resumed = run.Play(std::string(CONTINUE_GAME) + "state\nquit\n");
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
    ASSERT_EQ(resumed.states.size(), 1u) << resumed.out;
    const Json& state = resumed.states[0];
    EXPECT_EQ(state["screen"], "game");
    EXPECT_EQ(PlayedLevel(state["level"]).Placed(row, col), level.Solution(row, col)) << "the hinted digit";
    EXPECT_EQ(state["resources"]["hints"], NEW_PLAYER_HINTS - 1);
}

// The state after the last cell of a fresh Easy game is hinted, then `after`.
GameOutput WinByAHintOnTheLastCell(const GameRun& run, const std::string& after) {
    const PlayedLevel level = StartWaitingGame(run);
    auto open = level.OpenCells();
    EXPECT_GE(open.size(), 2u);
    if (open.empty()) return {};
    const auto [lastRow, lastCol] = open.back();
    open.pop_back();
    std::string solving;
    for (const auto& [row, col] : open) solving += CellStep(row, col) + DigitStep(level.Solution(row, col));
    return run.Play(std::string(CONTINUE_GAME) + solving + CellStep(lastRow, lastCol) +
                    "tap game/tools/hint_button\n" + after + "state\nobjects\nquit\n");
}

TEST(MoveInFlightScript, AHintOnTheLastCellLeftInItsLightWinsTheGameOnTheMenu) {
    GameRun stayed;
    const auto played = WinByAHintOnTheLastCell(stayed, "wait 1\n");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 1u) << played.out;
    const Json& onTheBoard = played.states[0];

    GameRun run;
    const auto won = WinByAHintOnTheLastCell(run, "back\nwait 3\n");
    ASSERT_EQ(won.exitCode, 0) << won.err;
    ASSERT_EQ(won.states.size(), 1u) << won.out;
    const Json& menu = won.states[0];
    EXPECT_EQ(menu["screen"], "menu");
    EXPECT_EQ(menu["popups"], Json::array()) << "no result popup over the menu";
    EXPECT_FALSE(Listed(won, "menu/continue_button")) << "a won game is not resumed";
    ASSERT_EQ(menu["statistics"].size(), 1u) << menu.dump();
    EXPECT_EQ(menu["statistics"][0]["gamesStarted"], 1);
    EXPECT_EQ(menu["statistics"][0]["gamesWon"], 1);
    // The hint paid once and the win's reward: as much as a player who stayed on the board has.
    EXPECT_EQ(menu["resources"], onTheBoard["resources"]);
    EXPECT_TRUE(menu["resources"]["level"].get<int>() > 1 || menu["resources"]["experience"].get<int>() > 0)
        << "the win's reward: " << menu["resources"].dump();

    const auto restarted = run.Play("wait 1\nstate\nobjects\nquit\n");
    ASSERT_EQ(restarted.exitCode, 0) << restarted.err;
    ASSERT_EQ(restarted.states.size(), 1u) << restarted.out;
    EXPECT_EQ(restarted.states[0]["statistics"], menu["statistics"]) << "the win was saved";
    EXPECT_FALSE(Listed(restarted, "menu/continue_button"));
}

}  // namespace
