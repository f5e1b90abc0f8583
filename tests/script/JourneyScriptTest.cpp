// The journey through the real executable: levels won one after another
// with the map after each, the bonus of a bonus level paid once through the
// claim step (its pieces flying into the map's counters, a kill in mid-flight
// losing nothing, a level-up after the flight), a level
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
constexpr const char* PLAYER_LEVEL_KEY = "user_level";
constexpr const char* PLAYER_EXPERIENCE_KEY = "user_level_current_exp";
// A Hard win pays 40 experience, which from a new player's level 1 raises
// the player level: once the result's level bars have played the level-up
// popup opens over the result, and a player closes it before touching the
// result.
constexpr const char* CLOSE_LEVEL_UP = "tap popups/levelup/card/close_button\nwait 0.8\n";
// From the solved board: the result, its level bars, then the level-up popup.
constexpr const char* UNTIL_LEVEL_UP = "wait 5.5\n";

constexpr int LEVELS_IN_A_ROW = 4;
// From the map's first frame: its box has opened (0.4 s) and paid (0.8 s),
// and the pieces are on their way to the counters.
constexpr const char* MID_FLIGHT = "wait 0.2\n";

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

std::string BonusFlagKey(int level) {
    return "Joureny_Level_Bonus_Obtain_Reward_" + std::to_string(level - 1);
}

// A road already walked up to `currentIndex` with the boxes on the way
// opened, and the board of its current level.
Json StartCurrentLevel(const GameRun& run, int currentIndex) {
    std::vector<std::pair<std::string, int>> values{{CURRENT_LEVEL_KEY, currentIndex}};
    for (int level = 3; level <= currentIndex; level += 3) values.emplace_back(BonusFlagKey(level), 1);
    Seed(run, values);
    return StartLevel(run, currentIndex + 1);
}

// A player at level 10 needs 160 experience for the next: the wins and the
// box of these runs raise no level, so no level-up joins in the counts.
void SeedSeasonedPlayer(const GameRun& run) {
    Seed(run, {{PLAYER_LEVEL_KEY, 10}, {PLAYER_EXPERIENCE_KEY, 0}});
}

const Json& Journey(const Json& state) {
    return state["journey"];
}

int Hints(const Json& state) {
    return state["resources"]["hints"].get<int>();
}

int Experience(const Json& state) {
    return state["resources"]["experience"].get<int>();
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
    SeedSeasonedPlayer(run);
    const Json board = StartCurrentLevel(run, 2);
    ASSERT_TRUE(board.is_object());
    const std::string solve = PlayedLevel(board).SolvingSteps();
    // Won and played again from the result, won again, then home; back to
    // the menu and to the map once more. The states on the result popups
    // hold whatever a win pays; only the map adds the box's two hints.
    const auto played =
        run.Play(std::string(OPEN_MAP) + TapNode(3) + solve + "wait 2.5\nstate\nwait 3\n" +
                 "tap popups/win/card/replay_button\nwait 2\n" + solve + "wait 2.5\nstate\nwait 3\n" +
                 "tap popups/win/card/home_button\nwait 3\nstate\ntap journey/back_button\nwait 1\n" +
                 OPEN_MAP + "wait 1\nstate\nquit\n");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 4u) << played.out;
    const Json& firstResult = played.states[0];
    EXPECT_EQ(firstResult["homeButton"], "Back to the map");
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

// The app went away on the result of level 3, before the map. The box
// opens on the map: the reward is stored whole at once, a note says what it
// held, and its pieces fly into the counters under the header, which move
// on only as they land.
TEST(JourneyScript, ABonusWonBeforeTheAppClosedIsPaidWhenTheMapOpens) {
    GameRun run;
    SeedSeasonedPlayer(run);
    Seed(run, {{CURRENT_LEVEL_KEY, 3}});
    const auto opened = run.Play("wait 1\nstate\n" + std::string(OPEN_MAP) + MID_FLIGHT + "state\n" +
                                 "wait 2\nstate\nquit\n");
    ASSERT_EQ(opened.exitCode, 0) << opened.err;
    ASSERT_EQ(opened.states.size(), 3u) << opened.out;
    const Json& before = opened.states[0];
    const Json& flying = opened.states[1];
    EXPECT_EQ(Hints(flying), Hints(before) + 2) << "stored whole when the box opens";
    EXPECT_EQ(Experience(flying), Experience(before) + 50) << "its experience too";
    EXPECT_EQ(Journey(flying)["bonusObtained"], Json::array({3}));
    EXPECT_GT(Journey(flying)["piecesInFlight"].get<int>(), 0);
    EXPECT_TRUE(Journey(flying)["rewardNoteShown"].get<bool>());
    EXPECT_EQ(Journey(flying)["countersShown"]["hints"], Hints(before)) << "the counter waits for its piece";

    const Json& landed = opened.states[2];
    EXPECT_EQ(Hints(landed), Hints(flying));
    EXPECT_EQ(Journey(landed)["piecesInFlight"], 0);
    EXPECT_EQ(Journey(landed)["countersShown"]["hints"], Hints(landed));
    EXPECT_EQ(landed["popups"], Json::array()) << "no level gained, nothing opens";
}

// Killed while the pieces fly: the reward was stored with the box's flag,
// so the next start has it all and pays nothing more.
TEST(JourneyScript, AKillWhileTheBonusFliesLosesNothingAndPaysNothingTwice) {
    GameRun run;
    SeedSeasonedPlayer(run);
    Seed(run, {{CURRENT_LEVEL_KEY, 3}});
    const auto killed = run.PlayUntilKilled(
        "wait 1\nstate\n" + std::string(OPEN_MAP) + MID_FLIGHT + "state\nwait 86400\n", 2);
    ASSERT_EQ(killed.states.size(), 2u) << killed.out;
    ASSERT_GT(Journey(killed.states[1])["piecesInFlight"].get<int>(), 0) << "killed in mid-flight";
    const Json& before = killed.states[0];

    const auto after = run.Play("wait 1\nstate\n" + std::string(OPEN_MAP) + "wait 2\nstate\nquit\n");
    ASSERT_EQ(after.exitCode, 0) << after.err;
    ASSERT_EQ(after.states.size(), 2u) << after.out;
    EXPECT_EQ(Hints(after.states[0]), Hints(before) + 2);
    EXPECT_EQ(Experience(after.states[0]), Experience(before) + 50);
    EXPECT_EQ(Journey(after.states[0])["bonusObtained"], Json::array({3}));
    EXPECT_EQ(Hints(after.states[1]), Hints(after.states[0])) << "the map pays it once";
}

// A new player's first level needs less than the box's 50 experience: the
// box opens, its pieces fly, the level bar fills, and only then does the
// level-up popup open over the map; closed, it leaves the map to play on.
TEST(JourneyScript, TheLevelUpOfABonusOpensOverTheMapAfterTheFlight) {
    GameRun run;
    Seed(run, {{CURRENT_LEVEL_KEY, 3}});
    const auto opened = run.Play(std::string(OPEN_MAP) + MID_FLIGHT + "state\nwait 4\nstate\n" +
                                 CLOSE_LEVEL_UP + "state\n" + TapNode(4) + "state\nquit\n");
    ASSERT_EQ(opened.exitCode, 0) << opened.err;
    ASSERT_EQ(opened.states.size(), 4u) << opened.out;
    EXPECT_EQ(opened.states[0]["popups"], Json::array()) << "nothing opens while the pieces fly";
    EXPECT_GT(opened.states[0]["resources"]["level"].get<int>(), 1) << "the level is stored with the award";
    const Json& levelUp = opened.states[1];
    EXPECT_EQ(levelUp["screen"], "journey");
    EXPECT_EQ(levelUp["popups"], Json::array({"levelup"}));
    EXPECT_EQ(Journey(levelUp)["piecesInFlight"], 0);
    EXPECT_EQ(opened.states[2]["popups"], Json::array());
    EXPECT_EQ(opened.states[3]["screen"], "game") << "the current node takes its tap";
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
    const auto lost =
        run.Play(std::string(OPEN_MAP) + TapNode(2) + mistakes +
                 "wait 0.5\ntap popups/secondchance/card/secondary_button\nwait 0.5\n"
                 "state\ntap popups/gameover/card/secondary_button\nwait 1\nstate\nobjects\nquit\n");
    ASSERT_EQ(lost.exitCode, 0) << lost.err;
    ASSERT_EQ(lost.states.size(), 2u) << lost.out;
    EXPECT_EQ(lost.states[0]["homeButton"], "Back to the map");
    EXPECT_EQ(lost.states[1]["screen"], "journey") << "the game-over popup's home is the map";
    EXPECT_EQ(Journey(lost.states[1])["currentIndex"], 1);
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
