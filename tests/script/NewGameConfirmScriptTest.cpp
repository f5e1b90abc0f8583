// New Game over a game waiting under Continue asks first, and each answer
// does what it says.
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"

namespace {

using script_test::GameRun;

// A classic game with one move made, then back to the menu: a game waits.
constexpr const char* GAME_WAITING =
    "wait 1\n"
    "tap menu/play_button\n"
    "wait 0.5\n"
    "tap popups/newgame/card/list/content/list_item_1/list_item_view\n"
    "wait 1\n"
    "cell 0 1\n"
    "digit 5\n"
    "wait 0.5\n"
    "back\n"
    "wait 1\n"
    "state\n"
    "tap menu/play_button\n"
    "wait 0.6\n"
    "state\n";

TEST(NewGameConfirmScript, NewGameOverAWaitingGameAsksAndEachAnswerDoesWhatItSays) {
    struct Answer {
        const char* step;
        const char* screen;
        nlohmann::ordered_json popups;
    };
    // Back dismisses the question and stays on the menu, the secondary button goes to the board,
    // and the primary one opens the difficulty list. A braced single string such as {"newgame"}
    // makes a one-element JSON array, which is the shape the popups field has.
    const Answer answers[] = {
        {"back\n", "menu", nlohmann::ordered_json::array()},
        {"tap popups/new_game_confirm/card/secondary_button\n", "game", nlohmann::ordered_json::array()},
        {"tap popups/new_game_confirm/card/primary_button\n", "menu", {"newgame"}},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.step);
        // Each answer needs its own run: with a game already waiting, the first play tap in
        // GAME_WAITING would bring up the question instead of the difficulty list.
        GameRun run;
        const auto output = run.Play(std::string(GAME_WAITING) + answer.step + "wait 1\nstate\nquit\n");
        ASSERT_EQ(output.exitCode, 0) << output.err;
        // Two states come from GAME_WAITING, before and after the play tap, and the third follows
        // the answer; the indexes below rely on this.
        ASSERT_EQ(output.states.size(), 3u) << output.out;
        const auto& waiting = output.states[0];
        EXPECT_EQ(output.states[1]["popups"], (nlohmann::ordered_json{"new_game_confirm"}));
        const auto& after = output.states[2];
        EXPECT_EQ(after["screen"], answer.screen);
        EXPECT_EQ(after["popups"], answer.popups);
        // Even the primary answer keeps the old level, since no difficulty has been picked yet.
        EXPECT_EQ(after["level"]["levelAsset"], waiting["level"]["levelAsset"]) << "the waiting game is kept";
    }
}

TEST(NewGameConfirmScript, WithNoGameWaitingNewGameGoesStraightToTheDifficulties) {
    GameRun run;
    const auto output = run.Play("wait 1\ntap menu/play_button\nwait 0.5\nstate\nquit\n");
    ASSERT_EQ(output.exitCode, 0) << output.err;
    EXPECT_EQ(output.LastState()["popups"], (nlohmann::ordered_json{"newgame"}));
}

}  // namespace
