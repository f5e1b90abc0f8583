// Leaving a classic game before its end, through the real game: the top
// bar's back button and the pause popup's way to the menu keep the game for
// the menu's Continue, also across a quit and a restart, and taking it up
// again is not another start in the statistics.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "PlayedLevel.h"
#include "ScriptSteps.h"

namespace {

using script_test::GameOutput;
using script_test::GameRun;
using script_test::PlayedLevel;
using Json = nlohmann::ordered_json;

// One seed draws the same level for the same steps in every run.
const std::vector<std::string> SEEDED = {"--seed", "7"};
constexpr int EASY_ROW = 1;

using script_test::CHOOSE_EASY;
constexpr const char* BACK = "tap game/top_bar/back_button\nwait 1\n";
constexpr const char* CONTINUE = "tap menu/continue_button\nwait 1\n";
constexpr const char* PAUSE = "tap game/info/pause_button\nwait 0.5\n";

bool Listed(const GameOutput& output, const std::string& path) {
    return std::any_of(output.lines.begin(), output.lines.end(),
                       [&path](const std::string& line) { return line.rfind(path + " ", 0) == 0; });
}

// Two correct digits on the easy level the seed draws, and the cells they went to.
struct Moves {
    std::string steps;
    std::vector<std::pair<int, int>> cells;
    std::vector<int> digits;
};

Moves TwoCorrectMoves() {
    GameRun probe;
    const auto output = probe.Play(std::string(CHOOSE_EASY) + "state\nquit\n", SEEDED);
    EXPECT_EQ(output.exitCode, 0) << output.err;
    Moves moves;
    if (output.states.size() != 1) return moves;
    const PlayedLevel level(output.states[0]["level"]);
    const auto open = level.OpenCells();
    for (std::size_t i = 0; i < 2 && i < open.size(); ++i) {
        const auto [row, col] = open[i];
        moves.cells.emplace_back(row, col);
        moves.digits.push_back(level.Solution(row, col));
        moves.steps += "cell " + std::to_string(row) + " " + std::to_string(col) + "\ndigit " +
                       std::to_string(level.Solution(row, col)) + "\nwait 0.5\n";
    }
    return moves;
}

void ExpectMovesKept(const Json& state, const Moves& moves) {
    const PlayedLevel level(state["level"]);
    for (std::size_t i = 0; i < moves.cells.size(); ++i)
        EXPECT_EQ(level.Placed(moves.cells[i].first, moves.cells[i].second), moves.digits[i]) << "move " << i;
}

TEST(LeaveGameScript, TheBackButtonKeepsTheGameForContinueWithoutAnotherStart) {
    const Moves moves = TwoCorrectMoves();
    ASSERT_EQ(moves.cells.size(), 2u);

    GameRun run;
    const auto played = run.Play(std::string(CHOOSE_EASY) + moves.steps + "wait 2\nstate\n" + BACK +
                                     "state\nobjects\nwait 3\n" + CONTINUE + "state\nquit\n",
                                 SEEDED);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 3u) << played.out;

    const Json& playing = played.states[0];
    const Json& menu = played.states[1];
    EXPECT_EQ(menu["screen"], "menu");
    EXPECT_TRUE(Listed(played, "menu/continue_button")) << "Continue shows at once: " << played.out;
    const float stored = menu["level"]["playedTime"].get<float>();
    EXPECT_NEAR(stored, playing["level"]["playedTime"].get<float>(), 0.25f);

    const Json& resumed = played.states[2];
    EXPECT_EQ(resumed["screen"], "game");
    EXPECT_EQ(resumed["level"]["levelAsset"], playing["level"]["levelAsset"]) << "the same game";
    ExpectMovesKept(resumed, moves);
    EXPECT_NEAR(resumed["level"]["playedTime"].get<float>(), stored, 1e-3f) << "no clock on the menu";
    ASSERT_EQ(resumed["statistics"].size(), 1u);
    EXPECT_EQ(resumed["statistics"][0]["gamesStarted"], 1) << "taking a game up again is no new start";
}

TEST(LeaveGameScript, AGameLeftAndQuitAtOnceResumesAfterARestart) {
    const Moves moves = TwoCorrectMoves();
    ASSERT_EQ(moves.cells.size(), 2u);

    GameRun run;
    const auto left = run.Play(std::string(CHOOSE_EASY) + moves.steps + "state\n" + BACK + "quit\n", SEEDED);
    ASSERT_EQ(left.exitCode, 0) << left.err;
    ASSERT_EQ(left.states.size(), 1u) << left.out;

    const auto restarted = run.Play("wait 1\nobjects\n" + std::string(CONTINUE) + "state\nquit\n");
    ASSERT_EQ(restarted.exitCode, 0) << restarted.err;
    ASSERT_EQ(restarted.states.size(), 1u) << restarted.out;
    EXPECT_TRUE(Listed(restarted, "menu/continue_button")) << restarted.out;
    const Json& resumed = restarted.LastState();
    EXPECT_EQ(resumed["screen"], "game");
    EXPECT_EQ(resumed["level"]["levelAsset"], left.states[0]["level"]["levelAsset"]);
    ExpectMovesKept(resumed, moves);
}

// The pause popup stops the clock, gives the board back, and its way to the
// menu keeps the game like the back button.
TEST(LeaveGameScript, ThePausePopupStopsTheClockResumesAndLeavesForTheMenu) {
    const Moves moves = TwoCorrectMoves();
    ASSERT_EQ(moves.cells.size(), 2u);

    GameRun run;
    const auto played = run.Play(
        std::string(CHOOSE_EASY) + moves.steps + "wait 1\n" + PAUSE + "state\nwait 5\nstate\n" +
            "tap popups/pause/card/primary_button\nwait 0.5\nstate\n" + PAUSE +
            "tap popups/pause/card/secondary_button\nwait 1\nstate\nobjects\n" + CONTINUE + "state\nquit\n",
        SEEDED);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 5u) << played.out;

    const Json& paused = played.states[0];
    EXPECT_EQ(paused["popups"], Json::array({"pause"}));
    const float pausedAt = paused["level"]["playedTime"].get<float>();
    EXPECT_NEAR(played.states[1]["level"]["playedTime"].get<float>(), pausedAt, 1e-3f) << "no clock under it";

    const Json& again = played.states[2];
    EXPECT_EQ(again["screen"], "game");
    EXPECT_EQ(again["popups"], Json::array());
    EXPECT_GT(again["level"]["playedTime"].get<float>(), pausedAt) << "the clock runs again";

    const Json& menu = played.states[3];
    EXPECT_EQ(menu["screen"], "menu");
    EXPECT_EQ(menu["popups"], Json::array());
    EXPECT_TRUE(Listed(played, "menu/continue_button")) << played.out;
    const Json& resumed = played.states[4];
    EXPECT_EQ(resumed["screen"], "game");
    ExpectMovesKept(resumed, moves);
}

// The phone's back key on the game screen closes the popup on top first, and
// only then leaves the game, keeping it for Continue.
TEST(LeaveGameScript, TheBackKeyClosesThePopupOnTopBeforeLeaving) {
    GameRun run;
    const auto played =
        run.Play(std::string(CHOOSE_EASY) + "tap game/top_bar/settings_button\nwait 0.5\nstate\n" +
                     "back\nwait 0.5\nstate\nback\nwait 1\nstate\nobjects\nquit\n",
                 SEEDED);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 3u) << played.out;
    EXPECT_EQ(played.states[0]["popups"], Json::array({"settings"}));
    EXPECT_EQ(played.states[1]["screen"], "game");
    EXPECT_EQ(played.states[1]["popups"], Json::array());
    EXPECT_EQ(played.states[2]["screen"], "menu");
    EXPECT_TRUE(Listed(played, "menu/continue_button")) << "the game left by the back key can be continued";
}

}  // namespace
