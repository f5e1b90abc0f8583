// The player level, rewards, profile and rewarded videos in the real game:
// a win that raises two levels with its popups and counters, a kill while the
// reward flies, a Cyrillic name kept across a restart, and second chances
// bought with a house video, refused for no fill and closed early.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"
#include "PlayedLevel.h"

namespace {

using script_test::GameRun;
using script_test::PlayedLevel;
using script_test::WATCH_HOUSE_VIDEO;
using Json = nlohmann::ordered_json;

const std::vector<std::string> SEEDED = {"--seed", "11"};
constexpr int EASY_ROW = 1;
constexpr int EXTREME_ROW = 5;

std::string ChooseDifficulty(int row) {
    return "wait 1\ntap menu/play_button\nwait 0.5\ntap popups/newgame/card/list/content/list_item_" +
           std::to_string(row) + "/list_item_view\nwait 1.5\n";
}

PlayedLevel ProbeLevel(int row) {
    GameRun probe;
    const auto output = probe.Play(ChooseDifficulty(row) + "state\nquit\n", SEEDED);
    EXPECT_EQ(output.exitCode, 0) << output.err;
    return PlayedLevel(output.states.empty() ? Json::object() : output.LastState()["level"]);
}

const Json& Resources(const Json& state) {
    return state["resources"];
}

// A first Extreme win pays 60 experience (20 leaves level 1, 40 level 2) and,
// as its first best time, a hint; levels 2 and 3 pay a hint each and level 3
// a life (lives are full, so it is not counted). Level 3 starts a new tier.
TEST(ProgressionScript, AnExtremeWinRaisesTwoLevelsWithItsPopupsAndCounters) {
    const PlayedLevel level = ProbeLevel(EXTREME_ROW);
    GameRun run;
    const auto played = run.Play(ChooseDifficulty(EXTREME_ROW) + level.SolvingSteps() +
                                     "wait 2.6\nstate\n"
                                     "wait 2.5\nstate\n"
                                     "tap popups/levelup/card/close_button\nwait 0.8\nstate\n"
                                     "tap popups/rankup/card/close_button\nwait 0.6\nstate\nquit\n",
                                 SEEDED);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 4u) << played.out;

    const Json& won = played.states[0];
    EXPECT_EQ(won["popups"], Json::array({"win"}));
    EXPECT_EQ(Resources(won)["level"], 3);
    EXPECT_EQ(Resources(won)["experience"], 0);
    EXPECT_EQ(Resources(won)["levelExpNeeded"], 40);
    EXPECT_EQ(Resources(won)["hints"], 6);
    EXPECT_EQ(Resources(won)["lives"], 5);
    EXPECT_EQ(played.states[1]["popups"], Json::array({"win", "levelup"})) << "after the bars have played";
    EXPECT_EQ(played.states[2]["popups"], Json::array({"win", "rankup"})) << "the new tier follows";
    EXPECT_EQ(played.states[3]["popups"], Json::array({"win"}));
    EXPECT_EQ(Resources(played.states[3]), Resources(won)) << "the popups only showed what was paid";

    const auto again = run.Play("wait 1\nstate\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(Resources(again.LastState()), Resources(won));
}

TEST(ProgressionScript, AKillWhileTheRewardFliesLosesNothing) {
    const PlayedLevel level = ProbeLevel(EXTREME_ROW);
    GameRun run;
    // The result popup opens and its pieces are in the air.
    const auto killed =
        run.Play(ChooseDifficulty(EXTREME_ROW) + level.SolvingSteps() + "wait 2.3\nkill\n", SEEDED);
    EXPECT_EQ(killed.exitCode, 9) << killed.err;

    const auto after = run.Play("wait 1\nstate\nquit\n");
    ASSERT_EQ(after.exitCode, 0) << after.err;
    const Json& state = after.LastState();
    EXPECT_EQ(Resources(state)["level"], 3);
    EXPECT_EQ(Resources(state)["experience"], 0);
    EXPECT_EQ(Resources(state)["hints"], 6);
    ASSERT_EQ(state["statistics"].size(), 1u);
    EXPECT_EQ(state["statistics"][0]["gamesWon"], 1);
}

TEST(ProgressionScript, ARenamedProfileKeepsItsCyrillicNameAcrossARestart) {
    constexpr const char* NAME = "Анастасия12";  // 11 characters, 20 bytes
    GameRun run;
    std::string script =
        "wait 1\ntap menu/profile_button\nwait 0.6\nstate\n"
        "tap popups/profile/card/name_input\nkey end\n";
    for (int i = 0; i < 8; ++i) script += "key backspace\n";  // "User" and four digits
    script +=
        std::string("type ") + NAME +
        "\ntap popups/profile/card/save_button\nwait 0.3\nstate\n"
        "tap popups/profile/card/name_input\ntype x\ntap popups/profile/card/save_button\nwait 0.3\nstate\n"
        "tap popups/profile/card/avatars/avatar_3\nwait 0.3\n"
        "tap popups/profile/card/avatars/avatar_9\nwait 0.3\nstate\n"
        "back\nwait 0.6\nstate\nquit\n";
    const auto renamed = run.Play(script, SEEDED);
    ASSERT_EQ(renamed.exitCode, 0) << renamed.err;
    ASSERT_EQ(renamed.states.size(), 5u) << renamed.out;
    EXPECT_EQ(renamed.states[0]["popups"], Json::array({"profile"}));
    EXPECT_EQ(renamed.states[1]["profile"]["name"], NAME);
    EXPECT_EQ(renamed.states[2]["profile"]["name"], NAME) << "12 characters are one too many";
    EXPECT_EQ(renamed.states[3]["profile"]["avatarIndex"], 3) << "avatar 9 waits for level 5";
    EXPECT_EQ(renamed.states[4]["popups"], Json::array());

    const auto again = run.Play("wait 1\nstate\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.LastState()["profile"]["name"], NAME);
    EXPECT_EQ(again.LastState()["profile"]["avatarIndex"], 3);
}

// Easy allows three mistakes. At the limit the second chance is offered:
// with no fill the player is told so, a video closed early gives nothing,
// a video watched to its end takes a mistake back.
TEST(ProgressionScript, ASecondChanceIsBoughtOnlyWithAVideoWatchedToItsEnd) {
    const PlayedLevel level = ProbeLevel(EASY_ROW);
    const auto open = level.OpenCells();
    std::string script = ChooseDifficulty(EASY_ROW);
    for (int i = 0; i < 3; ++i)
        script += "cell " + std::to_string(open[i].first) + " " + std::to_string(open[i].second) +
                  "\ndigit " + std::to_string(level.WrongDigit(open[i].first, open[i].second)) + "\n";
    script +=
        "wait 0.5\nads nofill\n"
        "tap popups/secondchance/card/primary_button\nwait 0.6\nstate\n"
        "tap popups/novideo/card/close_button\nwait 0.6\n"
        "ads fill\nwait 0.3\n"
        "tap popups/secondchance/card/primary_button\nwait 1\nstate\n"
        "tap popups/housead/card/close_button\nwait 0.6\nstate\n"
        "wait 0.3\ntap popups/secondchance/card/primary_button\n" +
        std::string(WATCH_HOUSE_VIDEO) + "state\nquit\n";
    GameRun run;
    const auto played = run.Play(script, SEEDED);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 4u) << played.out;

    const Json& refused = played.states[0];
    EXPECT_EQ(refused["popups"], Json::array({"secondchance", "novideo"}));
    EXPECT_EQ(refused["level"]["currentMistakes"], 3);
    EXPECT_EQ(played.states[1]["popups"], Json::array({"secondchance", "housead"}));
    EXPECT_EQ(played.states[1]["ads"]["showing"], true);
    const Json& closedEarly = played.states[2];
    EXPECT_EQ(closedEarly["popups"], Json::array({"secondchance"}));
    EXPECT_EQ(closedEarly["level"]["currentMistakes"], 3) << "no reward for a video closed early";
    const Json& bought = played.states[3];
    EXPECT_EQ(bought["popups"], Json::array());
    EXPECT_EQ(bought["level"]["currentMistakes"], 2);
}

// A best time pays its bonus hint once: the next game starts without the
// flag, so a slower second win pays only its experience. Two Beginner wins
// make 20 experience, which leaves level 1 and pays level 2's hint.
TEST(ProgressionScript, OnlyTheWinThatSetsABestTimePaysTheBonus) {
    const PlayedLevel first = ProbeLevel(0);
    const std::string toSecond = ChooseDifficulty(0) + first.SolvingSteps() +
                                 "wait 3.5\ntap popups/win/card/replay_button\nwait 1.5\n";
    GameRun probe;
    const auto probed = probe.Play(toSecond + "state\nquit\n", SEEDED);
    ASSERT_EQ(probed.exitCode, 0) << probed.err;
    const PlayedLevel second(probed.LastState()["level"]);

    GameRun run;
    const auto played =
        run.Play(toSecond + "wait 5\n" + second.SolvingSteps() + "wait 3.5\nstate\nquit\n", SEEDED);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const Json& state = played.LastState();
    EXPECT_EQ(Resources(state)["level"], 2);
    EXPECT_EQ(Resources(state)["experience"], 0);
    EXPECT_EQ(Resources(state)["hints"], 5) << "three, the first win's bonus and level 2's hint";
    ASSERT_EQ(state["statistics"].size(), 1u);
    EXPECT_EQ(state["statistics"][0]["gamesWon"], 2);
}

// The Extreme win of the first test, up to the level-up popup (levels 2 and
// 3 pay two hints and a life; lives are full).
std::string WinToLevelUp(const PlayedLevel& level) {
    return ChooseDifficulty(EXTREME_ROW) + level.SolvingSteps() + "wait 6.5\n";
}

Json RowOf(const Json& state, int tier) {
    for (const Json& row : state["benefits"]["rows"])
        if (row["tier"] == tier) return row;
    return nullptr;
}

// The list of ranks from the menu's level bar: at level 1 the first rank is
// the player's; after the win that reaches level 3 (seen from the rank-up
// popup's link too) it is complete and the second is the player's.
TEST(ProgressionScriptSlow, TheRanksListMovesOnWithTheLevel) {
    const PlayedLevel level = ProbeLevel(EXTREME_ROW);
    GameRun run;
    const std::string openList = "tap menu/identity/level_button\nwait 0.6\nstate\n";
    const auto played = run.Play(
        "wait 1\n" + openList + "back\nwait 0.6\n" + WinToLevelUp(level) +
            "tap popups/levelup/card/close_button\nwait 0.8\n"
            "tap popups/rankup/card/all_ranks_button\nwait 0.6\nstate\nback\nwait 0.6\n"
            "tap popups/rankup/card/close_button\nwait 0.6\n"
            "tap popups/win/card/home_button\nwait 1\n" + openList +
            "back\nwait 0.6\ntap menu/profile_button\nwait 0.6\n"
            "tap popups/profile/card/benefits_button\nwait 0.6\nstate\nquit\n",
        SEEDED);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 4u) << played.out;

    const Json& start = played.states[0];
    EXPECT_EQ(start["popups"], Json::array({"benefits"}));
    EXPECT_EQ(RowOf(start, 0), Json({{"tier", 0}, {"status", "Current"}, {"amount", 0}, {"total", 2}}));
    EXPECT_EQ(RowOf(start, 1)["status"], "Locked");

    const Json& fromRankUp = played.states[1];
    EXPECT_EQ(fromRankUp["popups"], Json::array({"win", "rankup", "benefits"})) << "the new rank's link";
    EXPECT_EQ(RowOf(fromRankUp, 1)["status"], "Current");

    const Json& after = played.states[2];
    EXPECT_EQ(Resources(after)["level"], 3);
    EXPECT_EQ(RowOf(after, 0), Json({{"tier", 0}, {"status", "Complete"}, {"amount", 2}, {"total", 2}}));
    EXPECT_EQ(RowOf(after, 1), Json({{"tier", 1}, {"status", "Current"}, {"amount", 0}, {"total", 3}}));
    EXPECT_EQ(RowOf(after, 2)["status"], "Locked");

    EXPECT_EQ(played.states[3]["popups"], Json::array({"profile", "benefits"})) << "from the profile's medal";
    EXPECT_EQ(RowOf(played.states[3], 1)["status"], "Current");
}

// The level-up popup doubles its resources for an interstitial: paid when
// it closes, once; the place of the button answers no second tap, and a
// restart keeps the doubled amounts.
TEST(ProgressionScriptSlow, AWatchedInterstitialDoublesTheLevelUpOnce) {
    const PlayedLevel level = ProbeLevel(EXTREME_ROW);
    GameRun run;
    const auto played = run.Play(WinToLevelUp(level) +
                                     "state\ntap popups/levelup/card/bonus_button\nwait 1\nstate\n" +
                                     WATCH_HOUSE_VIDEO + "state\ntap-at 540 1280\n" + WATCH_HOUSE_VIDEO +
                                     "state\nquit\n",
                                 SEEDED);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 4u) << played.out;
    EXPECT_EQ(Resources(played.states[0])["hints"], 6);
    EXPECT_EQ(played.states[1]["popups"], Json::array({"win", "levelup", "housead"}));
    EXPECT_EQ(Resources(played.states[1])["hints"], 6) << "nothing before the close";
    EXPECT_EQ(played.states[2]["popups"], Json::array({"win", "levelup"}));
    EXPECT_EQ(Resources(played.states[2])["hints"], 8);
    EXPECT_EQ(Resources(played.states[3])["hints"], 8) << "never twice";
    EXPECT_EQ(played.states[3]["ads"]["showing"], false);

    const auto again = run.Play("wait 1\nstate\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(Resources(again.LastState())["hints"], 8);
}

// With no interstitial to show the player is told so and nothing is paid;
// a kill while one shows pays nothing either, and the award itself stays.
TEST(ProgressionScriptSlow, TheDoubledLevelUpIsRefusedWithoutFillAndAKillPaysNothing) {
    const PlayedLevel level = ProbeLevel(EXTREME_ROW);
    GameRun run;
    const auto killed = run.Play(WinToLevelUp(level) +
                                     "ads nofill\nwait 0.2\ntap popups/levelup/card/bonus_button\nwait 0.6\n"
                                     "state\ntap popups/novideo/card/close_button\nwait 0.6\nstate\n"
                                     "ads fill\nwait 0.3\ntap popups/levelup/card/bonus_button\nwait 2\nstate\nkill\n",
                                 SEEDED);
    EXPECT_EQ(killed.exitCode, 9) << killed.err;
    ASSERT_EQ(killed.states.size(), 3u) << killed.out;
    EXPECT_EQ(killed.states[0]["popups"], Json::array({"win", "levelup", "novideo"}));
    EXPECT_EQ(Resources(killed.states[0])["hints"], 6);
    EXPECT_EQ(killed.states[1]["popups"], Json::array({"win", "levelup"}));
    EXPECT_EQ(Resources(killed.states[1])["hints"], 6) << "no late payment for the refused watch";
    EXPECT_EQ(killed.states[2]["ads"]["showing"], true);

    const auto after = run.Play("wait 1\nstate\nquit\n");
    ASSERT_EQ(after.exitCode, 0) << after.err;
    EXPECT_EQ(Resources(after.LastState())["level"], 3);
    EXPECT_EQ(Resources(after.LastState())["hints"], 6);
}

}  // namespace
