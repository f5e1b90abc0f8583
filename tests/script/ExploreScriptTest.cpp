// The explore mode through the real executable: today's killer or frozen puzzle from the
// menu's explore card, won tap by tap, taken up again after restarts with the same cages,
// sums and ice, and fresh on the next day. Killer on even days of the month, frozen on odd.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "GameRun.h"
#include "PlayedLevel.h"

namespace {

using script_test::GameOutput;
using script_test::GameRun;
using script_test::PlayedLevel;
using Json = nlohmann::ordered_json;

constexpr const char* KILLER_DAY = "2026-12-14";
constexpr const char* FROZEN_DAY = "2026-12-15";

constexpr const char* OPEN_TODAY =
    "wait 1\n"
    "tap menu/explore_card\n"
    "wait 0.5\n"
    "tap explore/card/play_button\n"
    "wait 1.5\n";

std::vector<std::string> AtDate(const std::string& date) {
    return {"--date", date};
}

GameOutput PlayOn(const GameRun& run, const std::string& date, const std::string& script) {
    auto output = run.Play(script, AtDate(date));
    EXPECT_EQ(output.exitCode, 0) << output.err;
    return output;
}

int ClueCount(const PlayedLevel& level) {
    int clues = 0;
    for (int r = 0; r < level.Size(); ++r)
        for (int c = 0; c < level.Size(); ++c) clues += level.IsClue(r, c) ? 1 : 0;
    return clues;
}

int LevelLineClues(const Json& level) {
    const std::string line = level["levelAsset"].get<std::string>();
    return static_cast<int>(std::count(line.begin(), line.end(), 't'));
}

// Every cell in one cage of two or more, no digit twice, every sum that of the solution.
void ExpectCagesFit(const Json& cages, const PlayedLevel& level) {
    ASSERT_TRUE(cages.is_array());
    std::set<std::pair<int, int>> seen;
    for (const Json& cage : cages) {
        const Json& cells = cage["cellsGridPosition"];
        ASSERT_GE(cells.size(), 2u);
        std::set<int> digits;
        int sum = 0;
        for (const Json& p : cells) {
            const int x = p["x"].get<int>(), y = p["y"].get<int>();
            EXPECT_TRUE(seen.insert({x, y}).second) << "a cell in two cages";
            digits.insert(level.Solution(x, y));
            sum += level.Solution(x, y);
        }
        EXPECT_EQ(digits.size(), cells.size()) << "a cage repeats a digit";
        EXPECT_EQ(cage["totalNumber"].get<int>(), sum);
    }
    EXPECT_EQ(seen.size(), 81u);
}

bool Iced(const Json& ice, int row, int col) {
    if (!ice.is_array()) return false;
    return std::any_of(ice.begin(), ice.end(), [&](const Json& cell) {
        return cell["col"].get<int>() == row && cell["row"].get<int>() == col && cell["frozenState"].get<int>() > 0;
    });
}

}  // namespace

TEST(ExploreScript, AKillerGameIsResumedWithItsCagesAndWon) {
    GameRun run;
    const auto started = PlayOn(run, KILLER_DAY, std::string(OPEN_TODAY) + "state\nquit\n");
    ASSERT_EQ(started.states.size(), 1u) << started.out;
    const Json& first = started.states[0];
    EXPECT_EQ(first["gameMode"], "Explore");
    EXPECT_EQ(first["explore"]["today"], "Killer");
    const PlayedLevel level(first["level"]);
    EXPECT_EQ(first["level"]["difficultIndex"], 3);
    EXPECT_EQ(first["level"]["totalMistakes"], 5);
    EXPECT_LT(ClueCount(level), LevelLineClues(first["level"])) << "a killer game keeps fewer clues";
    ExpectCagesFit(first["explore"]["cages"], level);
    EXPECT_EQ(first["statistics"][0]["statisticsName"], "Explore_Killer_3");

    const auto played = PlayOn(run, KILLER_DAY,
                               std::string(OPEN_TODAY) + "state\n" + level.SolvingSteps() +
                                   "wait 3\nstate\ntap popups/win/card/replay_button\nwait 1.5\nstate\nquit\n");
    ASSERT_EQ(played.states.size(), 3u) << played.out;
    const Json& resumed = played.states[0];
    EXPECT_EQ(resumed["level"]["levelAsset"], first["level"]["levelAsset"]) << "the same game came back";
    EXPECT_EQ(resumed["level"]["defaultState"], first["level"]["defaultState"]);
    EXPECT_EQ(resumed["explore"]["cages"], first["explore"]["cages"]) << "with the same cages and sums";
    EXPECT_TRUE(PlayedLevel(played.states[1]["level"]).OpenCells().empty());
    EXPECT_EQ(played.states[1]["popups"], Json::array({"win"}));
    EXPECT_EQ(played.states[1]["explore"]["cages"], nullptr) << "a won game leaves no cages behind";
    EXPECT_EQ(played.states[1]["explore"]["hasGame"], false);
    EXPECT_EQ(played.states[1]["statistics"][0]["gamesWon"], 1);

    // Play again: the same puzzle in the same cages, its clues thinned anew from the level.
    const Json& replay = played.states[2];
    EXPECT_EQ(replay["screen"], "game");
    EXPECT_EQ(replay["level"]["levelAsset"], first["level"]["levelAsset"]);
    EXPECT_EQ(replay["explore"]["cages"], first["explore"]["cages"]);
    const PlayedLevel again(replay["level"]);
    EXPECT_LT(ClueCount(again), LevelLineClues(replay["level"]));
    EXPECT_EQ(again.OpenCells().size(), 81u - ClueCount(again)) << "an empty board";
}

// The ice of a frozen game only melts by waves, so the test plays what is open, lets the
// waves run, quits, and takes the game up again until it is won: every restart must bring
// back the ice exactly as it was left.
TEST(ExploreScript, AFrozenGameKeepsItsIceAcrossRestartsAndIsWon) {
    GameRun run;
    const auto started = PlayOn(run, FROZEN_DAY, std::string(OPEN_TODAY) + "state\nquit\n");
    ASSERT_EQ(started.states.size(), 1u) << started.out;
    Json state = started.states[0];
    EXPECT_EQ(state["explore"]["today"], "Frozen");
    const Json origin = state["explore"]["iceOrigin"];
    ASSERT_TRUE(origin.is_array() && !origin.empty());
    const PlayedLevel level(state["level"]);
    EXPECT_EQ(ClueCount(level), LevelLineClues(state["level"])) << "a frozen game keeps every clue";
    std::set<int> thicknesses;
    for (const Json& cell : origin) {
        EXPECT_FALSE(level.IsClue(cell["col"].get<int>(), cell["row"].get<int>())) << "a clue under ice";
        thicknesses.insert(cell["frozenState"].get<int>());
    }
    EXPECT_TRUE(*thicknesses.begin() >= 1 && *thicknesses.rbegin() <= 3);

    bool won = false;
    for (int restart = 0; restart < 12 && !won; ++restart) {
        const PlayedLevel now(state["level"]);
        std::string steps;
        bool lastRun = true;  // nothing under ice any more: this run wins, then plays again
        for (const auto& [row, col] : now.OpenCells()) {
            if (Iced(state["explore"]["ice"], row, col)) {
                lastRun = false;
                continue;
            }
            steps += "cell " + std::to_string(row) + " " + std::to_string(col) + "\ndigit " +
                     std::to_string(now.Solution(row, col)) + "\nwait 0.2\n";
        }
        const std::string replay = lastRun ? "tap popups/win/card/replay_button\nwait 1.5\nstate\n" : "";
        const auto played =
            PlayOn(run, FROZEN_DAY, std::string(OPEN_TODAY) + "state\n" + steps + "wait 2\nstate\n" + replay + "quit\n");
        ASSERT_EQ(played.states.size(), lastRun ? 3u : 2u) << played.out;
        EXPECT_EQ(played.states[0]["explore"]["ice"], state["explore"]["ice"]) << "restart " << restart;
        EXPECT_EQ(played.states[0]["explore"]["iceOrigin"], origin);
        EXPECT_EQ(PlayedLevel(played.states[1]["level"]).Mistakes(), 0) << "no digit went to a frozen cell";
        state = played.states[1];
        won = state["popups"] == Json::array({"win"});
        if (!lastRun) continue;
        ASSERT_TRUE(won);
        EXPECT_EQ(state["explore"]["ice"], nullptr) << "a won game leaves no ice behind";
        // Play again: the same puzzle under the ice it started with.
        EXPECT_EQ(played.states[2]["screen"], "game");
        EXPECT_EQ(played.states[2]["explore"]["ice"], origin);
        EXPECT_EQ(played.states[2]["level"]["levelAsset"], state["level"]["levelAsset"]);
    }
    EXPECT_TRUE(won) << "the frozen game could be finished";
}

TEST(ExploreScript, TheDayDecidesTheVariantAndANewDayStartsAFreshGame) {
    GameRun run;
    const auto killer = PlayOn(run, KILLER_DAY, std::string(OPEN_TODAY) + "state\nquit\n");
    ASSERT_EQ(killer.states.size(), 1u) << killer.out;
    const PlayedLevel level(killer.states[0]["level"]);
    const auto [row, col] = level.OpenCells().front();
    const std::string move = "cell " + std::to_string(row) + " " + std::to_string(col) + "\ndigit " +
                             std::to_string(level.Solution(row, col)) + "\n";

    const auto later = PlayOn(run, std::string(KILLER_DAY) + "T21:30", std::string(OPEN_TODAY) + move + "state\nquit\n");
    ASSERT_EQ(later.states.size(), 1u) << later.out;
    EXPECT_EQ(later.states[0]["level"]["levelAsset"], killer.states[0]["level"]["levelAsset"])
        << "later the same day the game is taken up again";

    const auto nextDay = PlayOn(run, FROZEN_DAY, "wait 1\ntap menu/explore_card\nwait 0.5\nstate\nquit\n");
    ASSERT_EQ(nextDay.states.size(), 1u) << nextDay.out;
    EXPECT_EQ(nextDay.states[0]["explore"]["today"], "Frozen");
    EXPECT_EQ(nextDay.states[0]["explore"]["hasGame"], false);

    const auto dayAfter = PlayOn(run, "2026-12-16", std::string(OPEN_TODAY) + "state\nquit\n");
    ASSERT_EQ(dayAfter.states.size(), 1u) << dayAfter.out;
    EXPECT_EQ(dayAfter.states[0]["explore"]["today"], "Killer");
    EXPECT_TRUE(PlayedLevel(dayAfter.states[0]["level"]).Placed(row, col) == -1 ||
                dayAfter.states[0]["level"]["levelAsset"] != killer.states[0]["level"]["levelAsset"])
        << "the killer game of two days ago is not taken up";
    EXPECT_EQ(dayAfter.states[0]["level"]["playedTime"], 0.0);
}

// An app left open past midnight (here in the background over it, which moves the clock
// without frames): the day is looked at again when the play button is pressed, not only
// when the app started.
TEST(ExploreScript, AnAppLeftOpenPastMidnightOffersTheNewDaysVariant) {
    GameRun run;
    const auto played =
        PlayOn(run, std::string(KILLER_DAY) + "T23:59",
               std::string(OPEN_TODAY) + "state\ntap game/top_bar/back_button\nwait 1\npause\nwait 90\nresume\n" +
                   "tap menu/explore_card\nwait 0.5\ntap explore/card/play_button\nwait 1.5\nstate\nquit\n");
    ASSERT_EQ(played.states.size(), 2u) << played.out;
    EXPECT_EQ(played.states[0]["explore"]["today"], "Killer");
    EXPECT_EQ(played.states[1]["explore"]["today"], "Frozen");
    EXPECT_EQ(played.states[1]["gameMode"], "Explore");
    EXPECT_TRUE(played.states[1]["explore"]["ice"].is_array());
}
