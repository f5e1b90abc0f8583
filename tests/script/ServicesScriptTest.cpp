// The device services through the real game: which sounds and vibrations a
// move asks for under each setting, and the rate-us popup after ten games
// with the review flow behind it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

// Runs are repeatable with a fixed seed and date: the same script draws the
// same levels, so a script can be written from a first run's boards.
const std::vector<std::string> REPEATABLE{"--seed", "11", "--date", "2026-03-01T10:00"};

// An open cell whose row, column and box keep another open cell: the right
// digit there completes nothing, so it plays only the placement.
std::pair<int, int> CellCompletingNothing(const PlayedLevel& level) {
    const auto open = level.OpenCells();
    auto openIn = [&open](auto sameUnit) {
        int count = 0;
        for (const auto& cell : open) count += sameUnit(cell) ? 1 : 0;
        return count;
    };
    for (const auto& [row, col] : open) {
        const int rows = openIn([row = row](const auto& c) { return c.first == row; });
        const int cols = openIn([col = col](const auto& c) { return c.second == col; });
        const int boxes = openIn([row = row, col = col](const auto& c) {
            return c.first / 3 == row / 3 && c.second / 3 == col / 3;
        });
        if (rows > 1 && cols > 1 && boxes > 1) return {row, col};
    }
    return open.front();
}

// Whether `digit` stands in every row once `placed` holds its solution: its
// pad key has faded out and takes no tap.
bool DigitComplete(const PlayedLevel& level, int digit, std::pair<int, int> placed) {
    int shown = 0;
    for (int row = 0; row < level.Size(); ++row)
        for (int col = 0; col < level.Size(); ++col) {
            const bool right = level.IsClue(row, col) || level.Placed(row, col) == level.Solution(row, col) ||
                               std::make_pair(row, col) == placed;
            shown += right && level.Solution(row, col) == digit ? 1 : 0;
        }
    return shown >= level.Size();
}

// An open cell other than `placed` whose wrong digit still has its pad key.
std::pair<int, int> CellForAWrongDigit(const PlayedLevel& level, std::pair<int, int> placed) {
    for (const auto& cell : level.OpenCells())
        if (cell != placed && !DigitComplete(level, level.WrongDigit(cell.first, cell.second), placed)) return cell;
    return level.OpenCells().back();
}

struct SettingsCase {
    const char* name;
    const char* toggles;  // settings rows tapped before the game
    bool sound;
    bool vibration;
};

TEST(ServicesScript, SoundAndVibrationFollowTheirSettingsOnePerEvent) {
    const SettingsCase cases[] = {
        {"both on, as for a new player", "", true, true},
        {"sound off", "tap popups/settings/card/sound_toggle\n", false, true},
        {"vibration off", "tap popups/settings/card/vibration_toggle\n", true, false},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run;
        const auto started = run.Play(std::string("wait 1\ntap menu/settings_button\nwait 0.5\n") +
                                      c.toggles + "back\nwait 0.5\nplay Normal 0\nwait 1\nstate\nquit\n");
        ASSERT_EQ(started.exitCode, 0) << started.err;
        const PlayedLevel level(started.LastState()["level"]);
        const auto [row, col] = CellCompletingNothing(level);
        const auto [wrongRow, wrongCol] = CellForAWrongDigit(level, {row, col});

        // After a restart: the settings were kept, the game waits behind Continue.
        const auto played =
            run.Play("wait 1\ntap menu/continue_button\nwait 1\nstate\n" + CellStep(row, col) +
                     DigitStep(level.Solution(row, col)) + "state\n" + CellStep(wrongRow, wrongCol) +
                     DigitStep(level.WrongDigit(wrongRow, wrongCol)) + "state\nquit\n");
        ASSERT_EQ(played.exitCode, 0) << played.err;
        ASSERT_EQ(played.states.size(), 3u) << played.out;
        EXPECT_EQ(played.states[0]["sounds"], c.sound ? Json::array({"Button"}) : Json::array())
            << "the Continue button clicks";
        EXPECT_EQ(played.states[1]["sounds"], c.sound ? Json::array({"place"}) : Json::array());
        EXPECT_EQ(played.states[1]["vibrations"], 0) << "a right digit does not vibrate";
        EXPECT_EQ(played.states[2]["sounds"], c.sound ? Json::array({"wrong"}) : Json::array());
        EXPECT_EQ(played.states[2]["vibrations"], c.vibration ? 1 : 0);
        EXPECT_EQ(played.states[2]["lockedDigit"], nullptr);
    }
}

// One game of the classic mode lost at once: a wrong digit reaches the limit,
// the second chance is declined and the game-over popup leads to the menu.
std::string LoseGameSteps(const PlayedLevel& level) {
    const auto [row, col] = level.OpenCells().front();
    return "play Normal 0\nwait 1\n" + CellStep(row, col) + DigitStep(level.WrongDigit(row, col)) +
           "wait 0.5\ntap popups/secondchance/card/secondary_button\nwait 0.5\nstate\n"
           "tap popups/gameover/card/secondary_button\nwait 1\n";
}

// The levels the next `games` new games will draw from where `prefix` left off.
std::vector<Json> LearnLevels(const std::string& prefix, int games) {
    GameRun run;
    if (!prefix.empty()) run.Play(prefix, REPEATABLE);
    std::string script = "wait 0.5\n";
    for (int game = 0; game < games; ++game) script += "play Normal 0\nwait 1\nstate\n";
    const auto learned = run.Play(script + "quit\n", REPEATABLE);
    EXPECT_EQ(learned.exitCode, 0) << learned.err;
    std::vector<Json> levels;
    for (const auto& state : learned.states) levels.push_back(state["level"]);
    return levels;
}

std::string LoseGames(const std::vector<Json>& levels) {
    std::string script = "wait 0.5\n";
    for (const Json& level : levels) script += LoseGameSteps(PlayedLevel(level));
    return script;
}

bool AsksForARating(const Json& state) {
    for (const auto& popup : state["popups"])
        if (popup == "rateus") return true;
    return false;
}

TEST(ServicesScriptSlow, TheTenthGameOfARunAsksForARatingAndRateUsOpensTheStorePage) {
    // Five games, a restart, then ten more: the count starts again at the restart.
    const std::string before = LoseGames(LearnLevels("", 5)) + "quit\n";
    const auto afterLevels = LearnLevels(before, 10);
    ASSERT_EQ(afterLevels.size(), 10u);

    GameRun run;
    const auto first = run.Play(before, REPEATABLE);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(first.states.size(), 5u) << first.out;
    for (const Json& state : first.states) EXPECT_FALSE(AsksForARating(state)) << state["popups"];

    // The tenth game ends under the rate-us popup; Rate us closes it.
    const std::vector<Json> firstNine(afterLevels.begin(), afterLevels.end() - 1);
    std::string tenth = LoseGameSteps(PlayedLevel(afterLevels.back()));
    tenth.erase(tenth.find("tap popups/gameover"));
    const auto second = run.Play(
        LoseGames(firstNine) + tenth + "tap popups/rateus/card/primary_button\nwait 0.5\nstate\nquit\n",
        REPEATABLE);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    ASSERT_EQ(second.states.size(), 11u) << second.out;
    for (int game = 0; game < 10; ++game) {
        const Json& lost = second.states[game];
        EXPECT_EQ(lost["level"]["levelAsset"], afterLevels[game]["levelAsset"]) << "game " << game + 1;
        EXPECT_EQ(AsksForARating(lost), game == 9) << "game " << game + 1 << " of this run";
    }
    EXPECT_EQ(second.states[9]["popups"], Json::array({"gameover", "rateus"}));
    EXPECT_EQ(second.states[10]["popups"], Json::array({"gameover"}));

    const std::string log = GameRun::ReadFile(run.DataDir() / "game.log");
    EXPECT_NE(
        log.find("The review flow failed (this platform has no in-app review service); opening the store "
                 "page https://"),
        std::string::npos)
        << log;
    EXPECT_NE(log.find("[Browser] Open https://"), std::string::npos) << "the browser call is the test's own";
}

}  // namespace
