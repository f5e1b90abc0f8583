// The whole classic road through the real game: a difficulty chosen in the
// list, the game won or lost, the result and the statistics it leaves, a game
// kept across a pause, a quit and a restart with its clock, and the player's
// hints and lives across restarts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "PlayedLevel.h"

namespace {

using script_test::GameOutput;
using script_test::GameRun;
using script_test::WATCH_HOUSE_VIDEO;
using script_test::PlayedLevel;
using Json = nlohmann::ordered_json;

// With one seed every run draws the same level for the same steps, so a
// probe run shows the board that a later run of the same steps will play.
const std::vector<std::string> SEEDED = {"--seed", "11"};
constexpr const char* MORNING = "2026-03-01T10:00";
constexpr float CLOCK_SLACK = 0.25f;  // seconds: input steps run a few frames each

constexpr const char* OPEN_LIST =
    "wait 1\n"
    "tap menu/play_button\n"
    "wait 0.5\n";
constexpr const char* HINT = "tap game/tools/hint_button\nwait 1\n";
constexpr const char* CONTINUE =
    "wait 1\n"
    "tap menu/continue_button\n"
    "wait 1\n";

std::string ChooseDifficulty(int row) {
    return std::string(OPEN_LIST) + "state\ntap popups/newgame/card/list/content/list_item_" +
           std::to_string(row) + "/list_item_view\nwait 1.5\n";
}

std::string Cell(int row, int col) {
    return "cell " + std::to_string(row) + " " + std::to_string(col) + "\n";
}

std::string Digit(int digit) {
    return "digit " + std::to_string(digit) + "\n";
}

// The level that ChooseDifficulty(row) draws for SEEDED runs.
Json ProbeLevel(int row) {
    GameRun probe;
    const auto output = probe.Play(ChooseDifficulty(row) + "state\nquit\n", SEEDED);
    EXPECT_EQ(output.exitCode, 0) << output.err;
    if (output.states.size() != 2) return nullptr;
    return output.states[1]["level"];
}

float PlayedTime(const Json& state) {
    return state["level"]["playedTime"].get<float>();
}

const Json& OnlyRecord(const Json& state) {
    static const Json none = Json::object();
    const Json& records = state["statistics"];
    EXPECT_EQ(records.size(), 1u) << records.dump();
    return records.size() == 1 ? records[0] : none;
}

TEST(ClassicRoadScript, AGameChosenInTheListIsWonAndCountedInTheStatistics) {
    constexpr int BEGINNER_ROW = 0;
    const Json probed = ProbeLevel(BEGINNER_ROW);
    ASSERT_TRUE(probed.is_object());
    const PlayedLevel level(probed);

    GameRun run;
    const auto played = run.Play(ChooseDifficulty(BEGINNER_ROW) + "wait 2\nstate\n" + level.SolvingSteps() +
                                     "wait 3\nstate\n"
                                     "tap popups/win/card/home_button\nwait 1\n"
                                     "tap menu/statistics_button\nwait 0.5\nstate\nquit\n",
                                 SEEDED);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 4u) << played.out;

    const Json& list = played.states[0];
    EXPECT_EQ(list["popups"], Json::array({"newgame"}));
    EXPECT_EQ(list["screen"], "menu");

    const Json& started = played.states[1];
    EXPECT_EQ(started["screen"], "game");
    EXPECT_EQ(started["popups"], Json::array()) << "the list gave way to the board";
    EXPECT_EQ(started["level"]["difficultIndex"], 0);
    EXPECT_EQ(started["level"]["levelAsset"], probed["levelAsset"]);
    EXPECT_EQ(PlayedTime(started), 0.0f) << "the clock waits for the first tap";
    EXPECT_EQ(OnlyRecord(started)["gamesStarted"], 1);

    const Json& won = played.states[2];
    EXPECT_EQ(won["popups"], Json::array({"win"}));
    EXPECT_EQ(won["homeButton"], "Main menu");
    const float time = PlayedTime(won);
    EXPECT_GT(time, 1.0f);
    const Json& record = OnlyRecord(won);
    EXPECT_EQ(record["statisticsName"], "Normal_Normal_0");
    EXPECT_EQ(record["gamesStarted"], 1);
    EXPECT_EQ(record["gamesWon"], 1);
    EXPECT_EQ(record["gamesLose"], 0);
    EXPECT_EQ(record["winRate"], 100);
    EXPECT_EQ(record["winsWithNoMistakes"], 1);
    EXPECT_FLOAT_EQ(record["bestTime"].get<float>(), time);
    EXPECT_FLOAT_EQ(record["playedTime"].get<float>(), time);
    EXPECT_EQ(record["currentWinStreak"], 1);
    EXPECT_EQ(won["resources"]["experience"], 10) << "the reward the Beginner row shows";
    EXPECT_EQ(won["resources"]["hints"], 4) << "a new player's three and one earned by the win";

    const Json& statistics = played.states[3];
    EXPECT_EQ(statistics["screen"], "menu");
    EXPECT_EQ(statistics["popups"], Json::array({"statistics"}));

    // Stored, not only counted: a restart reads the same record.
    const auto again = run.Play("wait 1\nstate\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(OnlyRecord(again.LastState()), record);
}

// Easy allows three mistakes; both second chances are taken, the third time
// the game is over. The lost game costs a life, which comes back after the
// refill period, also while the game is closed.
TEST(ClassicRoadScript, AGameLostThroughBothSecondChancesIsCountedAndItsLifeRefillsAcrossRestarts) {
    constexpr int EASY_ROW = 1;
    const Json probed = ProbeLevel(EASY_ROW);
    ASSERT_TRUE(probed.is_object());
    const PlayedLevel level(probed);
    const int limit = probed["totalMistakes"].get<int>();
    const auto open = level.OpenCells();
    ASSERT_GE(open.size(), static_cast<std::size_t>(limit + 2));

    std::size_t next = 0;
    auto mistake = [&] {
        const auto [row, col] = open[next++];
        return Cell(row, col) + Digit(level.WrongDigit(row, col));
    };
    std::string script = ChooseDifficulty(EASY_ROW);
    for (int i = 0; i < limit; ++i) script += mistake();
    for (int chance = 0; chance < 2; ++chance)
        // Each second chance is bought with a house video, watched to its end.
        script += "wait 0.5\ntap popups/secondchance/card/primary_button\n" + std::string(WATCH_HOUSE_VIDEO) + mistake();
    script += "wait 0.5\nstate\ntap popups/gameover/card/secondary_button\nwait 1\nstate\nquit\n";

    GameRun run;
    std::vector<std::string> args = SEEDED;
    args.insert(args.end(), {"--date", MORNING});
    const auto lost = run.Play(script, args);
    ASSERT_EQ(lost.exitCode, 0) << lost.err;
    ASSERT_EQ(lost.states.size(), 3u) << lost.out;

    const Json& over = lost.states[1];
    EXPECT_EQ(over["popups"], Json::array({"gameover"}));
    const Json& record = OnlyRecord(over);
    EXPECT_EQ(record["statisticsName"], "Normal_Normal_1");
    EXPECT_EQ(record["gamesStarted"], 1);
    EXPECT_EQ(record["gamesWon"], 0);
    EXPECT_EQ(record["gamesLose"], 1);
    EXPECT_EQ(record["currentWinStreak"], 0);
    EXPECT_GT(record["bestTime"].get<float>(), 3.4e38f) << "a loss sets no best time";
    EXPECT_GT(record["playedTime"].get<float>(), 0.0f) << "the time of a lost game is played time too";
    EXPECT_EQ(over["resources"]["lives"], 4);
    EXPECT_EQ(over["resources"]["lifeRefillRunning"], true);
    EXPECT_EQ(lost.states[2]["screen"], "menu");

    // The refill period is 30 minutes of wall-clock time, closed or not.
    struct Later {
        const char* date;
        int lives;
        bool refillRunning;
    };
    for (const Later later : {Later{"2026-03-01T10:10", 4, true}, Later{"2026-03-01T10:31", 5, false}}) {
        SCOPED_TRACE(later.date);
        const auto restarted = run.Play("wait 1\nstate\nquit\n", {"--date", later.date});
        ASSERT_EQ(restarted.exitCode, 0) << restarted.err;
        EXPECT_EQ(restarted.LastState()["resources"]["lives"], later.lives);
        EXPECT_EQ(restarted.LastState()["resources"]["lifeRefillRunning"], later.refillRunning);
        EXPECT_EQ(OnlyRecord(restarted.LastState())["gamesLose"], 1) << "the loss stays counted";
    }
}

TEST(ClassicRoadScript, APausedAndQuitGameResumesWithItsClockFromTheStoredTime) {
    constexpr int MEDIUM_ROW = 2;
    const Json probed = ProbeLevel(MEDIUM_ROW);
    ASSERT_TRUE(probed.is_object());
    const PlayedLevel level(probed);
    const auto [row, col] = level.OpenCells().front();
    const auto [otherRow, otherCol] = level.OpenCells().back();

    GameRun run;
    // An hour in a pocket while paused is no time played.
    const auto first =
        run.Play(ChooseDifficulty(MEDIUM_ROW) + Cell(row, col) + Digit(level.Solution(row, col)) +
                     "wait 5\npause\nstate\nwait 3600\nquit\n",
                 SEEDED);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const float stored = PlayedTime(first.LastState());
    EXPECT_GT(stored, 5.0f);

    const auto resumed = run.Play(std::string(CONTINUE) + "wait 2\nstate\n" + Cell(otherRow, otherCol) +
                                  "wait 3\nstate\ntap game/top_bar/back_button\nwait 5\nstate\nquit\n");
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
    ASSERT_EQ(resumed.states.size(), 3u) << resumed.out;
    const Json& back = resumed.states[0];
    EXPECT_EQ(back["screen"], "game");
    EXPECT_EQ(back["level"]["levelAsset"], probed["levelAsset"]) << "the same game";
    EXPECT_EQ(PlayedLevel(back["level"]).Placed(row, col), level.Solution(row, col)) << "with its move";
    EXPECT_NEAR(PlayedTime(back), stored, 1e-3f) << "the clock waits for the first tap again";
    const float playing = PlayedTime(resumed.states[1]);
    EXPECT_NEAR(playing, stored + 3.0f, CLOCK_SLACK);
    const Json& left = resumed.states[2];
    EXPECT_EQ(left["screen"], "menu");
    EXPECT_NEAR(PlayedTime(left), playing, CLOCK_SLACK) << "no clock on the menu";
}

// A new player has three hints. A hint on a given digit costs nothing; each
// one that fills a cell costs one, kept across a restart; with none left the
// player is told so and the cell stays open.
TEST(ClassicRoadScript, HintsAreSpentOnlyOnFilledCellsAndNoneLeftTellsThePlayer) {
    constexpr int HARD_ROW = 3;
    const Json probed = ProbeLevel(HARD_ROW);
    ASSERT_TRUE(probed.is_object());
    const PlayedLevel level(probed);
    const auto open = level.OpenCells();
    ASSERT_GE(open.size(), 4u);
    std::pair<int, int> clue{-1, -1};
    for (int cell = 0; cell < level.Size() * level.Size() && clue.first < 0; ++cell)
        if (level.IsClue(cell / level.Size(), cell % level.Size()))
            clue = {cell / level.Size(), cell % level.Size()};
    ASSERT_GE(clue.first, 0);

    std::string script = ChooseDifficulty(HARD_ROW) + Cell(clue.first, clue.second) + HINT + "state\n";
    for (std::size_t i = 0; i < 3; ++i) script += Cell(open[i].first, open[i].second) + HINT;
    script += "state\n" + Cell(open[3].first, open[3].second) + HINT + "state\nquit\n";

    GameRun run;
    const auto played = run.Play(script, SEEDED);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 4u) << played.out;
    EXPECT_EQ(played.states[1]["resources"]["hints"], 3) << "a hint on a given digit is refused for free";

    const Json& spent = played.states[2];
    EXPECT_EQ(spent["resources"]["hints"], 0);
    const PlayedLevel hinted(spent["level"]);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(hinted.Placed(open[i].first, open[i].second), level.Solution(open[i].first, open[i].second))
            << "hinted cell " << i;
    EXPECT_EQ(spent["level"]["currentMistakes"], 0);

    const Json& none = played.states[3];
    EXPECT_EQ(none["popups"], Json::array({"suggesthint"}));
    EXPECT_EQ(none["resources"]["hints"], 0);
    EXPECT_EQ(PlayedLevel(none["level"]).Placed(open[3].first, open[3].second), -1) << "no hint, no digit";

    const auto again = run.Play("wait 1\nstate\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.LastState()["resources"]["hints"], 0);
}

}  // namespace
