// Whole duels on the real game under fixed seeds: the bot's draws come from
// the seeded source, so each seed plays the same duel every time. Every duel
// is at Beginner (41 cells to fill, a five-minute clock); the duels played
// to the end of the clock are the slow suite.
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "PlayedLevel.h"

namespace {

using script_test::GameOutput;
using script_test::GameRun;
using script_test::PlayedLevel;

// The search, the found opponent and the board's entry.
constexpr const char* START_DUEL = "play Battle 0\nwait 8\nstate\n";
// Past the five-minute clock.
constexpr const char* PLAY_OUT = "wait 330\nstate\n";
// The claimed rewards fly into the counters before the popup closes.
constexpr const char* RESULT_PRIMARY = "tap popups/duel_result/card/primary_button\nwait 2\nstate\n";
// Seeds whose duel goes the way the test needs, found by playing them out.
// Whatever draws from the seeded source before the duel (a new mode drawing
// its level at start-up, the profile's generated name on a first start)
// moves them: play seeds 1 to 20 out and pick again.
constexpr int SEED_BOT_FINISHES = 1;
// With this seed and an idle player, the bot runs out of hearts before it fills the board or the
// clock ends.
constexpr int SEED_BOT_LOSES_HEARTS = 12;
// With this seed and an idle player, the clock reaches 00:00 with both sides still in the duel.
// The draw test asserts that before it uses the bot's score.
constexpr int SEED_CLOCK_ENDS = 7;

std::vector<std::string> Seeded(int seed) {
    return {"--seed", std::to_string(seed)};
}

// Returns a reference into `state`, so the state must outlive it. `at` throws when the key is
// absent, which fails the test at that point instead of comparing against an empty value.
const nlohmann::ordered_json& Duel(const nlohmann::ordered_json& state) {
    return state.at("duel");
}

// The statistics record of Beginner duels, or null.
nlohmann::ordered_json BeginnerDuelRecord(const nlohmann::ordered_json& state) {
    for (const auto& record : state.at("statistics"))
        if (record.at("statisticsName") == "Battle_Normal_0") return record;
    // Becomes a JSON null. Calling `at` on it throws, so a test that cannot be sure of a record
    // asserts `is_null()` is false first.
    return nullptr;
}

bool PopupOpen(const nlohmann::ordered_json& state, const std::string& name) {
    for (const auto& popup : state.at("popups"))
        if (popup == name) return true;
    return false;
}

// Two script lines, the cell before the digit because the digit goes to the selected cell:
// Place(0, 4, 7) gives "cell 0 4" and then "digit 7".
std::string Place(int row, int col, int digit) {
    return "cell " + std::to_string(row) + " " + std::to_string(col) + "\ndigit " + std::to_string(digit) + "\n";
}

// Taps of the first `count` open cells with their solution digits.
std::string PlaceCorrect(const PlayedLevel& level, std::size_t count) {
    std::string steps;
    const auto open = level.OpenCells();
    // Bounded by the open cells as well, so a count larger than the board fills what there is, and
    // a count of 0 gives an empty script.
    for (std::size_t i = 0; i < count && i < open.size(); ++i)
        steps += Place(open[i].first, open[i].second, level.Solution(open[i].first, open[i].second));
    return steps;
}

// What the reward lines of a result give of one resource.
int RewardOf(const nlohmann::ordered_json& rewards, int resourceId) {
    // Sums over the lines because one resource may appear in several. A resource without a line
    // gives 0, so the caller then expects its counter not to move.
    int amount = 0;
    for (const auto& line : rewards)
        if (line.at("resourceId") == resourceId) amount += line.at("amount").get<int>();
    return amount;
}

// For runs that must end normally. The exit code is checked with EXPECT, since gtest's ASSERT
// cannot be used in a function that returns a value; the test goes on after a failure, so callers
// assert the number of states before indexing them.
GameOutput PlayChecked(const GameRun& run, const std::string& script, int seed) {
    GameOutput output = run.Play(script, Seeded(seed));
    EXPECT_EQ(output.exitCode, 0) << output.err;
    return output;
}

// Stays at its defaults, no steps and 0 cells, when the first run did not start a duel.
struct Winning {
    std::string steps;
    std::size_t openCells = 0;
};

// The taps that solve the duel's board under `seed`, read from a first run,
// and the wait for the result popup.
Winning WinningSteps(int seed) {
    // A run of its own: the duel it leaves unfinished must not reach the store of the run under
    // test, where it would be counted as a loss.
    GameRun first;
    const auto drawn = PlayChecked(first, START_DUEL, seed);
    // The failure is recorded without stopping the caller. With empty steps the caller's script
    // prints two states instead of three, so its own assertion on the count ends the test.
    if (drawn.states.size() != 1u) {
        ADD_FAILURE() << "no duel started: " << drawn.err;
        return {};
    }
    const PlayedLevel level(drawn.states[0].at("level"));
    // The closing "state" adds one entry to the run's states, the one the callers read as the
    // result at index 1.
    return {level.SolvingSteps() + "wait 2\nstate\n", level.OpenCells().size()};
}

TEST(DuelScript, CompletingTheBoardFirstWinsAndTheClaimPaysTheDuelsRewards) {
    const Winning winning = WinningSteps(SEED_BOT_FINISHES);
    GameRun run;
    const auto played =
        PlayChecked(run, START_DUEL + winning.steps + RESULT_PRIMARY, SEED_BOT_FINISHES);
    // Index 0 is the duel just started, 1 the result popup, 2 the screen after the claim.
    ASSERT_EQ(played.states.size(), 3u);
    const auto& result = played.states[1];
    EXPECT_TRUE(PopupOpen(result, "duel_result"));
    EXPECT_EQ(Duel(result).at("result"), "Win");
    EXPECT_EQ(Duel(result).at("myScore"), Duel(result).at("target"));
    // A correct cell is worth 100, so the 41 open cells of a Beginner board make a target of 4100.
    EXPECT_EQ(Duel(result).at("target"), 100 * static_cast<int>(winning.openCells));
    // The bot must still be short of the target; otherwise the win would not show that the player
    // finished first.
    EXPECT_LT(Duel(result).at("opponentScore").get<int>(), Duel(result).at("target").get<int>());
    EXPECT_EQ(Duel(result).at("winStats"), 1.0);
    const auto record = BeginnerDuelRecord(result);
    ASSERT_FALSE(record.is_null());
    EXPECT_EQ(record.at("gamesWon"), 1);
    EXPECT_EQ(record.at("winsWithNoMistakes"), 1);
    EXPECT_EQ(record.at("gamesLose"), 0);

    const auto& rewards = Duel(result).at("rewards");
    ASSERT_FALSE(rewards.empty());
    EXPECT_EQ(rewards[0].at("resourceId"), 3) << "experience comes first";
    const auto& claimed = played.states[2];
    EXPECT_EQ(claimed.at("screen"), "versus");
    // The claim is measured as a difference between two states of the same run, so the test does
    // not depend on how many hints or how much experience a new player starts with.
    const auto before = result.at("resources");
    const auto after = claimed.at("resources");
    int hints = 0;
    int lives = 0;
    // Resource 1 is hints and 2 is lives. Experience, 3, is read from the first line alone, which
    // the check above has pinned to it.
    for (const auto& line : rewards) {
        if (line.at("resourceId") == 1) hints += line.at("amount").get<int>();
        if (line.at("resourceId") == 2) lives += line.at("amount").get<int>();
    }
    EXPECT_EQ(after.at("experience").get<int>() - before.at("experience").get<int>(),
              rewards[0].at("amount").get<int>());
    EXPECT_EQ(after.at("hints").get<int>() - before.at("hints").get<int>(), hints);
    // Lives stop at 5: with 4 lives and a reward of 2 the counter shows 5, not 6. Hints and
    // experience are compared without such a limit.
    EXPECT_EQ(after.at("lives").get<int>(), std::min(5, before.at("lives").get<int>() + lives));
}

// The rewards are stored at the tap, before any piece flies: a kill in
// mid-flight keeps them, and the other button tapped while they fly pays
// nothing more.
TEST(DuelScript, ClaimedRewardsAreStoredOnceAtTheTapAndAKillInMidFlightKeepsThem) {
    const Winning winning = WinningSteps(SEED_BOT_FINISHES);
    GameRun run;
    // Played directly and not through PlayChecked, because the kill ends the process with code 9
    // where PlayChecked expects 0. The state is taken about 0.6 seconds after the first tap, well
    // before the 2 seconds a full claim is given elsewhere.
    const auto killed = run.Play(START_DUEL + winning.steps + "tap popups/duel_result/card/primary_button\nwait 0.4\n" +
                                     "tap popups/duel_result/card/secondary_button\nwait 0.2\nstate\nkill\n",
                                 Seeded(SEED_BOT_FINISHES));
    EXPECT_EQ(killed.exitCode, 9) << killed.err;
    ASSERT_EQ(killed.states.size(), 3u) << killed.err;
    const auto& result = killed.states[1];
    const auto& flying = killed.states[2];
    const auto& rewards = Duel(result).at("rewards");
    ASSERT_FALSE(rewards.empty());
    EXPECT_TRUE(PopupOpen(flying, "duel_result")) << "the popup waits for the pieces to land";
    const auto before = result.at("resources");
    // Exact equality covers both claims at once: a smaller difference would mean the reward waits
    // for the pieces, a larger one that the second button paid again.
    EXPECT_EQ(flying.at("resources").at("experience").get<int>() - before.at("experience").get<int>(),
              RewardOf(rewards, 3));
    EXPECT_EQ(flying.at("resources").at("hints").get<int>() - before.at("hints").get<int>(), RewardOf(rewards, 1));

    // The same GameRun, so this start reads the store the killed process left behind. No duel is
    // played, hence no seed.
    const auto after = run.Play("wait 1\nstate\nquit\n");
    ASSERT_EQ(after.exitCode, 0) << after.err;
    const auto& restarted = after.LastState();
    // Compared with the state just before the kill, not with the result, so lives need no
    // allowance for their limit here.
    EXPECT_EQ(restarted.at("resources").at("experience"), flying.at("resources").at("experience"));
    EXPECT_EQ(restarted.at("resources").at("hints"), flying.at("resources").at("hints"));
    EXPECT_EQ(restarted.at("resources").at("lives"), flying.at("resources").at("lives"));
    EXPECT_FALSE(PopupOpen(restarted, "duel_result")) << "nothing is left to claim again";
}

TEST(DuelScriptSlow, TheBotFinishingFirstIsALossWithoutReward) {
    GameRun run;
    // The player places nothing, and 330 seconds outlast the 300 of the clock. The seed is the one
    // the winning tests use; there the player's taps simply finish sooner than the bot.
    const auto played = PlayChecked(
        run, std::string(START_DUEL) + PLAY_OUT + "tap popups/duel_result/card/secondary_button\nwait 1\n" +
                 "tap menu/battle_card\nwait 1\nstate\n",
        SEED_BOT_FINISHES);
    ASSERT_EQ(played.states.size(), 3u);
    const auto& result = played.states[1];
    EXPECT_TRUE(PopupOpen(result, "duel_result"));
    EXPECT_EQ(Duel(result).at("result"), "Loss");
    // A full score shows the bot filled its board, so the loss did not come from the clock running
    // out with the bot ahead.
    EXPECT_EQ(Duel(result).at("opponentScore"), Duel(result).at("target"));
    EXPECT_TRUE(Duel(result).at("rewards").empty());
    EXPECT_EQ(BeginnerDuelRecord(result).at("gamesLose"), 1);
    // Back on the duel screen the counters read the record of the duel's difficulty.
    const auto& screen = played.states[2];
    EXPECT_EQ(screen.at("screen"), "versus");
    EXPECT_EQ(Duel(screen).at("difficulty"), 0);
    EXPECT_EQ(Duel(screen).at("loseStats"), 1.0);
    EXPECT_EQ(Duel(screen).at("winStats"), 0.0);
}

TEST(DuelScriptSlow, TheBotLosingItsLastHeartIsAWinWhateverTheScore) {
    GameRun run;
    const auto played = PlayChecked(run, std::string(START_DUEL) + PLAY_OUT, SEED_BOT_LOSES_HEARTS);
    ASSERT_EQ(played.states.size(), 2u);
    const auto& result = played.states[1];
    EXPECT_EQ(Duel(result).at("result"), "Win");
    EXPECT_EQ(Duel(result).at("opponentHearts"), 0);
    // The player has nothing and the bot has points, so a comparison of scores would give a loss.
    // The win can come only from the bot's hearts.
    EXPECT_EQ(Duel(result).at("myScore"), 0);
    EXPECT_GT(Duel(result).at("opponentScore").get<int>(), 0);
    EXPECT_EQ(BeginnerDuelRecord(result).at("gamesWon"), 1);
    EXPECT_EQ(Duel(result).at("winStats"), 1.0);
    EXPECT_FALSE(Duel(result).at("rewards").empty());
}

TEST(DuelScriptSlow, EqualScoresWhenTheClockRunsOutAreADrawThatIsNotALoss) {
    // The bot's score at the end of the clock, with a player who does nothing.
    GameRun first;
    // The first of two runs: it measures what the bot reaches, and the second run has the player
    // reach the same.
    const auto idle = PlayChecked(first, std::string(START_DUEL) + PLAY_OUT, SEED_CLOCK_ENDS);
    ASSERT_EQ(idle.states.size(), 2u);
    ASSERT_EQ(Duel(idle.states[1]).at("clock"), "00:00") << "the clock, not the bot, ended this duel";
    const int botScore = Duel(idle.states[1]).at("opponentScore").get<int>();
    const PlayedLevel level(idle.states[0].at("level"));

    // A new run keeps the first duel out of the statistics; `gamesStarted` would otherwise not be
    // 1.
    GameRun run;
    // At 100 a cell, a bot score of 2300 would need 23 correct cells. The bot did not fill its
    // board, so the player does not either, and the duel still lasts until the clock ends it.
    const auto played = PlayChecked(
        run, std::string(START_DUEL) + PlaceCorrect(level, static_cast<std::size_t>(botScore / 100)) + PLAY_OUT,
        SEED_CLOCK_ENDS);
    ASSERT_EQ(played.states.size(), 2u);
    const auto& result = played.states[1];
    EXPECT_EQ(Duel(result).at("myScore"), botScore);
    EXPECT_EQ(Duel(result).at("opponentScore"), botScore) << "the player's taps do not change the bot";
    EXPECT_EQ(Duel(result).at("result"), "Draw");
    const auto record = BeginnerDuelRecord(result);
    EXPECT_EQ(record.at("gamesStarted"), 1);
    EXPECT_EQ(record.at("gamesLose"), 0) << "a draw is played, not lost";
    EXPECT_EQ(record.at("gamesWon"), 0);
    EXPECT_EQ(Duel(result).at("loseStats"), 0.0);
    const auto& rewards = Duel(result).at("rewards");
    // A draw pays exactly two lines, experience and then lives, and no hints.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].at("resourceId"), 3);
    EXPECT_EQ(rewards[1].at("resourceId"), 2);
}

TEST(DuelScript, LeavingADuelAsksFirstAndASurrenderIsALossWithItsHeartsAsMistakes) {
    GameRun run;
    // Both ways out are tried, the back key and the button in the top bar, and both open the same
    // question. Its primary button returns to the duel; the secondary one surrenders.
    const auto played = PlayChecked(run,
                                    std::string(START_DUEL) + "back\nwait 0.5\nstate\n" +
                                        "tap popups/duel_surrender/card/primary_button\nwait 0.5\nstate\n" +
                                        "tap game/top_bar/back_button\nwait 0.5\n" +
                                        "tap popups/duel_surrender/card/secondary_button\nwait 2\nstate\n",
                                    SEED_BOT_FINISHES);
    ASSERT_EQ(played.states.size(), 4u);
    EXPECT_TRUE(PopupOpen(played.states[1], "duel_surrender"));
    EXPECT_EQ(Duel(played.states[1]).at("phase"), "playing");
    EXPECT_EQ(Duel(played.states[2]).at("phase"), "playing") << "keep playing";
    EXPECT_EQ(played.states[2].at("screen"), "game");
    const auto& result = played.states[3];
    EXPECT_TRUE(PopupOpen(result, "duel_result"));
    EXPECT_EQ(Duel(result).at("result"), "Loss");
    EXPECT_EQ(Duel(result).at("myHearts"), 0);
    // The script never places a digit, so the three mistakes come from the surrender itself, which
    // takes the remaining hearts.
    EXPECT_EQ(result.at("level").at("currentMistakes"), 3);
    EXPECT_EQ(BeginnerDuelRecord(result).at("gamesLose"), 1);
    EXPECT_EQ(Duel(result).at("loseStats"), 1.0);
}

TEST(DuelScript, ADuelTheAppWasKilledInIsCountedAsASurrenderAndThePlayerIsTold) {
    GameRun run;
    // The long wait keeps the script from ending by itself, so the process is killed with the duel
    // still open.
    const auto killed = run.PlayUntilKilled(std::string(START_DUEL) + "wait 80000\n", 1);
    ASSERT_EQ(killed.states.size(), 1u) << killed.err;
    ASSERT_EQ(Duel(killed.states[0]).at("phase"), "playing");
    const auto next = PlayChecked(run, "wait 1\nstate\ntap popups/duel_abandoned/card/primary_button\nwait 0.5\nstate\n",
                                  SEED_BOT_FINISHES);
    ASSERT_EQ(next.states.size(), 2u);
    EXPECT_TRUE(PopupOpen(next.states[0], "duel_abandoned"));
    // Read from the state before the popup is tapped: the loss is counted at start-up and does not
    // depend on the player closing the message.
    const auto record = BeginnerDuelRecord(next.states[0]);
    ASSERT_FALSE(record.is_null());
    EXPECT_EQ(record.at("gamesLose"), 1);
    EXPECT_EQ(record.at("gamesWon"), 0);
    EXPECT_TRUE(next.states[1].at("popups").empty());
    // Told once: a later start has nothing to count.
    const auto later = PlayChecked(run, "wait 1\nstate\n", SEED_BOT_FINISHES);
    EXPECT_TRUE(later.LastState().at("popups").empty());
    EXPECT_EQ(BeginnerDuelRecord(later.LastState()).at("gamesLose"), 1);
}

TEST(DuelScript, TheBotStopsWithThePlayersClockUnderAPopupAndInTheBackground) {
    GameRun run;
    const auto played = PlayChecked(run,
                                    std::string(START_DUEL) + "wait 20\ntap game/top_bar/settings_button\nwait 0.5\n" +
                                        "state\nwait 40\nstate\nback\nwait 0.5\nstate\n" +
                                        "pause\nwait 60\nresume\nframes 2\nstate\nwait 30\nstate\n",
                                    SEED_BOT_FINISHES);
    // States 1 and 2 enclose the wait under the settings, 3 and 4 the time in the background, and
    // 5 comes after 30 seconds of resumed play.
    ASSERT_EQ(played.states.size(), 6u);
    const auto score = [&](int i) { return Duel(played.states[i]).at("opponentScore").get<int>(); };
    const auto clock = [&](int i) { return Duel(played.states[i]).at("clock").get<std::string>(); };
    EXPECT_TRUE(Duel(played.states[1]).at("botPaused").get<bool>());
    EXPECT_EQ(score(2), score(1)) << "forty seconds under the settings";
    EXPECT_EQ(clock(2), clock(1));
    EXPECT_FALSE(Duel(played.states[3]).at("botPaused").get<bool>());
    // Only two frames run between the resume and this state, so the clock's text has no time to
    // move on by itself and a jump would be the background minute leaking in.
    EXPECT_EQ(score(4), score(3)) << "a minute in the background";
    EXPECT_EQ(clock(4), clock(3));
    EXPECT_GT(score(5), score(4)) << "and it plays on afterwards";
}

}  // namespace
