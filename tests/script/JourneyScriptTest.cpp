// The journey through the real executable: levels won one after another
// with the map after each, the bonus of a bonus level paid once, a level
// left unfinished and taken up from its node, a lost level, and the end of
// the road. Each game is first started and left (its board read from
// `state`), then taken up again from its node and solved tap by tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "PlayedLevel.h"
#include "ScriptSteps.h"
#include "engine/storage/SqlitePreferenceStore.h"

namespace {

using script_test::GameOutput;
using script_test::GameRun;
using script_test::CellStep;
using script_test::DigitStep;
using script_test::PlayedLevel;
using Json = nlohmann::ordered_json;

constexpr const char* OPEN_MAP = "wait 1\ntap menu/journey_card\nwait 1\n";
// The solved board stays a moment before the result; its Home leads to the map.
constexpr const char* RESULT_HOME = "wait 2.5\ntap popups/win/card/home_button\nwait 2\n";
constexpr const char* CURRENT_LEVEL_KEY = "journey_last_level";
// A Hard win pays 40 experience, which from a new player's level 1 raises
// the player level: once the result's level bars have played the level-up
// popup opens over the result (the rank-up popup follows it when a new tier
// is reached), and a player closes it before touching the result.
constexpr const char* CLOSE_LEVEL_UP = "tap popups/levelup/card/close_button\nwait 0.8\n";
constexpr const char* CLOSE_RANK_UP = "tap popups/rankup/card/close_button\nwait 0.6\n";
// From the solved board: the result, its level bars, then the level-up popup.
constexpr const char* UNTIL_LEVEL_UP = "wait 5.5\n";

constexpr int LEVELS_IN_A_ROW = 4;

std::string TapNode(int level) {
    return "tap journey/map/content/node_" + std::to_string(level) + "\nwait 2\n";
}

std::string NodePath(int level) {
    return "journey/map/content/node_" + std::to_string(level) + " ";
}

bool Lists(const GameOutput& output, const std::string& prefix) {
    return std::any_of(output.lines.begin(), output.lines.end(),
                       [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

// The store of a run that has not started yet, as a previous session left it.
void Seed(const GameRun& run, const std::vector<std::pair<std::string, int>>& values) {
    std::filesystem::create_directories(run.DataDir());
    engine::SqlitePreferenceStore store(run.DataDir() / engine::SqlitePreferenceStore::DEFAULT_FILE_NAME);
    for (const auto& [key, value] : values) store.SetInt(key, value);
    store.Flush();
}

// The level's node started and the game left with a quit: its board.
Json StartLevel(const GameRun& run, int level, const std::string& moves = "") {
    const auto started = run.Play(std::string(OPEN_MAP) + TapNode(level) + moves + "state\nquit\n");
    EXPECT_EQ(started.exitCode, 0) << started.err;
    if (started.states.size() != 1) return nullptr;
    EXPECT_EQ(started.states[0]["gameMode"], "Journey");
    EXPECT_EQ(started.states[0]["screen"], "game");
    return started.states[0]["level"];
}

// A road already walked up to `currentIndex`, and the board of its current level.
Json StartCurrentLevel(const GameRun& run, int currentIndex) {
    Seed(run, {{CURRENT_LEVEL_KEY, currentIndex}});
    return StartLevel(run, currentIndex + 1);
}

const Json& Journey(const Json& state) {
    return state["journey"];
}

int Hints(const Json& state) {
    return state["resources"]["hints"].get<int>();
}

// Eight runs of the game: the sanitizer build leaves it out.
TEST(JourneyScriptSlow, LevelsAreWonInOrderAndTheMapShowsTheNextNodeAfterEach) {
    GameRun run;
    for (int level = 1; level <= LEVELS_IN_A_ROW; ++level) {
        const Json board = StartLevel(run, level);
        ASSERT_TRUE(board.is_object()) << "level " << level;
        // The board of the first run solves the second: the node took the stored game up.
        const auto won = run.Play(std::string(OPEN_MAP) + TapNode(level) + PlayedLevel(board).SolvingSteps() +
                                  RESULT_HOME + "state\nobjects\nquit\n");
        ASSERT_EQ(won.exitCode, 0) << won.err;
        ASSERT_EQ(won.states.size(), 1u) << won.out;
        const Json& map = won.states[0];
        EXPECT_EQ(map["screen"], "journey") << "level " << level;
        EXPECT_EQ(Journey(map)["currentIndex"], level);
        EXPECT_TRUE(Lists(won, NodePath(level + 1))) << "the next node is on the map";
        EXPECT_FALSE(Journey(map)["everyLevelDoneShown"].get<bool>());
    }
}

TEST(JourneyScript, TheBonusOfLevelThreeIsPaidOnceThroughAReplayAndRepeatedReturns) {
    GameRun run;
    const Json board = StartCurrentLevel(run, 2);
    ASSERT_TRUE(board.is_object());
    const std::string solve = PlayedLevel(board).SolvingSteps();
    // Won and played again from the result, won again, then home; back to
    // the menu and to the map once more. The states on the result popups
    // hold whatever a win pays; only the map adds the box's two hints.
    const auto played =
        run.Play(std::string(OPEN_MAP) + TapNode(3) + solve + "wait 2.5\nstate\nwait 3\n" + CLOSE_LEVEL_UP +
                 "tap popups/win/card/replay_button\nwait 2\n" + solve + "wait 2.5\nstate\nwait 3\n" +
                 CLOSE_LEVEL_UP + CLOSE_RANK_UP +
                 "tap popups/win/card/home_button\nwait 2\nstate\ntap journey/back_button\nwait 1\n" + OPEN_MAP +
                 "wait 1\nstate\nquit\n");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 4u) << played.out;
    const Json& firstResult = played.states[0];
    EXPECT_EQ(Journey(firstResult)["currentIndex"], 3);
    EXPECT_EQ(Journey(firstResult)["bonusObtained"], Json::array()) << "the box opens on the map";
    const Json& replayResult = played.states[1];
    EXPECT_EQ(Journey(replayResult)["currentIndex"], 3) << "the replayed win skips no level";
    const Json& back = played.states[2];
    EXPECT_EQ(back["screen"], "journey");
    EXPECT_EQ(Journey(back)["bonusObtained"], Json::array({3}));
    EXPECT_EQ(Hints(back), Hints(replayResult) + 2) << "the box's two hints, once for the two wins";
    EXPECT_EQ(Hints(played.states[3]), Hints(back)) << "a second return pays nothing";

    const auto again = run.Play(std::string(OPEN_MAP) + "wait 1\nstate\nquit\n");
    ASSERT_EQ(again.states.size(), 1u) << again.out;
    EXPECT_EQ(Hints(again.states[0]), Hints(back)) << "nor does a restart";
}

// The app went away on the result of level 3, before the map.
TEST(JourneyScript, ABonusWonBeforeTheAppClosedIsPaidWhenTheMapOpens) {
    GameRun run;
    Seed(run, {{CURRENT_LEVEL_KEY, 3}});
    const auto opened = run.Play("wait 1\nstate\n" + std::string(OPEN_MAP) + "wait 1\nstate\nquit\n");
    ASSERT_EQ(opened.exitCode, 0) << opened.err;
    ASSERT_EQ(opened.states.size(), 2u) << opened.out;
    EXPECT_EQ(Hints(opened.states[1]), Hints(opened.states[0]) + 2);
    EXPECT_EQ(Journey(opened.states[1])["bonusObtained"], Json::array({3}));
}

TEST(JourneyScript, AnUnfinishedLevelIsTakenUpFromItsNodeAndTheNextStartsFresh) {
    GameRun run;
    const Json probe = StartCurrentLevel(run, 4);
    ASSERT_TRUE(probe.is_object());
    const PlayedLevel level5(probe);
    const auto [row, col] = level5.OpenCells().front();
    const std::string firstMove = CellStep(row, col) + DigitStep(level5.Solution(row, col));
    // Left with the game's back button, which leads to the map.
    const auto leaving = run.Play(std::string(OPEN_MAP) + TapNode(5) + firstMove +
                                  "tap game/top_bar/back_button\nwait 1\nstate\nquit\n");
    ASSERT_EQ(leaving.states.size(), 1u) << leaving.out;
    EXPECT_EQ(leaving.states[0]["screen"], "journey");
    const Json left = leaving.states[0]["level"];
    ASSERT_TRUE(left.is_object());

    const auto resumed = run.Play(std::string(OPEN_MAP) + TapNode(5) + "state\n" +
                                  PlayedLevel(left).SolvingSteps() + UNTIL_LEVEL_UP + CLOSE_LEVEL_UP +
                                  "tap popups/win/card/home_button\nwait 2\n" + TapNode(6) + "state\nquit\n");
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
    ASSERT_EQ(resumed.states.size(), 2u) << resumed.out;
    const PlayedLevel taken(resumed.states[0]["level"]);
    EXPECT_EQ(taken.Placed(row, col), level5.Solution(row, col)) << "level 5 resumed with its move";
    EXPECT_EQ(resumed.states[0]["level"]["levelAsset"], probe["levelAsset"]);

    const Json& six = resumed.states[1];
    EXPECT_EQ(six["gameMode"], "Journey");
    EXPECT_EQ(Journey(six)["currentIndex"], 5);
    const PlayedLevel fresh(six["level"]);
    EXPECT_EQ(fresh.Mistakes(), 0);
    int toFill = 0;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) toFill += fresh.IsClue(r, c) ? 0 : 1;
    EXPECT_EQ(fresh.OpenCells().size(), static_cast<std::size_t>(toFill)) << "level 6 has nothing of level 5";
}

TEST(JourneyScript, ALostLevelLeavesTheCurrentLevelWhereItWas) {
    GameRun run;
    const Json board = StartCurrentLevel(run, 1);
    ASSERT_TRUE(board.is_object());
    const PlayedLevel level(board);
    const int limit = board["totalMistakes"].get<int>();
    EXPECT_EQ(limit, 5);
    std::string mistakes;
    const auto open = level.OpenCells();
    for (int i = 0; i < limit; ++i)
        mistakes += CellStep(open[i].first, open[i].second) + DigitStep(level.WrongDigit(open[i].first, open[i].second));
    const auto lost = run.Play(std::string(OPEN_MAP) + TapNode(2) + mistakes +
                               "wait 0.5\ntap popups/secondchance/card/secondary_button\nwait 0.5\n"
                               "tap popups/gameover/card/secondary_button\nwait 1\nstate\nobjects\nquit\n");
    ASSERT_EQ(lost.exitCode, 0) << lost.err;
    ASSERT_EQ(lost.states.size(), 1u) << lost.out;
    EXPECT_EQ(lost.states[0]["screen"], "journey") << "the game-over popup's home is the map";
    EXPECT_EQ(Journey(lost.states[0])["currentIndex"], 1);
    EXPECT_TRUE(Lists(lost, NodePath(2))) << "level 2 stays the current node";
}

TEST(JourneyScript, TheRoadEndsAtItsLastLevel) {
    GameRun run;
    const Json board = StartCurrentLevel(run, 60);
    ASSERT_TRUE(board.is_object()) << "the node above the top pack is the last level";
    const auto won = run.Play(std::string(OPEN_MAP) + TapNode(61) + PlayedLevel(board).SolvingSteps() +
                              RESULT_HOME + "state\nplay Journey\nwait 1\nstate\nquit\n");
    ASSERT_EQ(won.exitCode, 0) << won.err;
    ASSERT_EQ(won.states.size(), 2u) << won.out;
    EXPECT_EQ(Journey(won.states[0])["currentIndex"], 61);
    EXPECT_TRUE(Journey(won.states[0])["everyLevelDoneShown"].get<bool>());
    EXPECT_EQ(won.states[1]["screen"], "journey") << "nothing is left to play";
}

}  // namespace
