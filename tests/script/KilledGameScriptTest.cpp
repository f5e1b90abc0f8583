// A game killed outright (SIGKILL: no pause, no quit, no save on the way
// out) comes back under Continue with every move it had made: the record is
// saved at the end of each frame in which it changed.
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "PlayedLevel.h"

namespace {

using script_test::GameRun;
using script_test::PlayedLevel;

constexpr const char* START_AND_QUIT = "play Normal 1\nwait 1\nstate\nquit\n";
constexpr const char* CONTINUE = "wait 1\ntap menu/continue_button\nwait 1\n";

std::string Tap(int row, int col, int digit) {
    return "cell " + std::to_string(row) + " " + std::to_string(col) + "\ndigit " + std::to_string(digit) +
           "\n";
}

TEST(KilledGameScript, EveryMoveBeforeTheKillIsThereUnderContinue) {
    GameRun run;
    const auto started = run.Play(START_AND_QUIT);
    ASSERT_EQ(started.exitCode, 0) << started.err;
    ASSERT_EQ(started.states.size(), 1u) << started.out;
    const PlayedLevel level(started.states[0]["level"]);
    const auto open = level.OpenCells();
    ASSERT_GE(open.size(), 3u);
    const auto [rightRow, rightCol] = open[0];
    const auto [wrongRow, wrongCol] = open[1];
    const auto [noteRow, noteCol] = open[2];

    // The moves, a state line to know they are made, then a wait the kill cuts short.
    const std::string moves =
        std::string(CONTINUE) + Tap(rightRow, rightCol, level.Solution(rightRow, rightCol)) +
        Tap(wrongRow, wrongCol, level.WrongDigit(wrongRow, wrongCol)) + "tap game/tools/notes_button\n" +
        Tap(noteRow, noteCol, level.Solution(noteRow, noteCol)) + "frames 1\nstate\nwait 86400\n";
    const auto killed = run.PlayUntilKilled(moves, 1);
    ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.err;
    ASSERT_EQ(killed.states.size(), 1u) << killed.out;
    const auto& before = killed.states[0]["level"];
    ASSERT_EQ(PlayedLevel(before).Mistakes(), 1);

    const auto resumed = run.Play(std::string(CONTINUE) + "state\nquit\n");
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
    ASSERT_EQ(resumed.states.size(), 1u) << resumed.out;
    const auto& state = resumed.states[0];
    EXPECT_EQ(state["screen"], "game");
    const PlayedLevel after(state["level"]);
    EXPECT_EQ(after.Placed(rightRow, rightCol), level.Solution(rightRow, rightCol));
    EXPECT_EQ(after.Placed(wrongRow, wrongCol), level.WrongDigit(wrongRow, wrongCol));
    EXPECT_EQ(after.Notes(noteRow, noteCol), std::vector<int>{level.Solution(noteRow, noteCol)});
    EXPECT_EQ(after.Mistakes(), 1);
    EXPECT_EQ(state["level"]["cellsData"], before["cellsData"]) << "the whole board came back";
    EXPECT_EQ(state["level"]["undoStack"], before["undoStack"]);
}

}  // namespace
