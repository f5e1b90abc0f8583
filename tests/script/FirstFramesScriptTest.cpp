// A game requested on a script's first line is on screen the next frame and
// takes moves once the board's row-by-row entry has played: no part of the
// board, the pad or the mode holds back on a timer of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"
#include "PlayedLevel.h"

namespace {

using script_test::GameRun;
using script_test::PlayedLevel;

const std::vector<std::string> SEED{"--seed", "11"};

std::string Tap(int row, int col, int digit) {
    return "cell " + std::to_string(row) + " " + std::to_string(col) + "\ndigit " + std::to_string(digit) +
           "\n";
}

TEST(FirstFramesScript, TheBoardTakesMovesRightAfterItsEntry) {
    const GameRun look;
    const auto seen = look.Play("play Normal 1\nframes 1\nstate\nquit\n", SEED);
    ASSERT_EQ(seen.exitCode, 0) << seen.err;
    ASSERT_EQ(seen.states.size(), 1u) << seen.out;
    ASSERT_EQ(seen.states[0]["screen"], "game") << "the game is on screen one frame after the request";
    const PlayedLevel level(seen.states[0]["level"]);
    const auto open = level.OpenCells();
    ASSERT_GE(open.size(), 2u);
    const auto [rightRow, rightCol] = open[0];
    const auto [wrongRow, wrongCol] = open[1];

    // The same seed in a fresh folder gives the same level; the moves come
    // right after the entry (nine rows 0.04 s apart, then 0.1 s).
    const GameRun run;
    const auto played = run.Play(
        "play Normal 1\nwait 0.6\n" + Tap(rightRow, rightCol, level.Solution(rightRow, rightCol)) +
            Tap(wrongRow, wrongCol, level.WrongDigit(wrongRow, wrongCol)) + "frames 1\nstate\nquit\n",
        SEED);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 1u) << played.out;
    const auto& record = played.states[0]["level"];
    ASSERT_EQ(record["levelAsset"], seen.states[0]["level"]["levelAsset"]);
    ASSERT_EQ(record["numClueRandom"], seen.states[0]["level"]["numClueRandom"]);
    const PlayedLevel after(record);
    EXPECT_EQ(after.Placed(rightRow, rightCol), level.Solution(rightRow, rightCol));
    EXPECT_EQ(after.Placed(wrongRow, wrongCol), level.WrongDigit(wrongRow, wrongCol));
    EXPECT_EQ(after.Mistakes(), 1);
}

TEST(FirstFramesScript, EveryModeAnswersAPlayRequestOnTheFirstLine) {
    for (const char* mode : {"Normal", "Explore"}) {
        const GameRun run;
        const auto played = run.Play(std::string("play ") + mode + "\nframes 2\nstate\nquit\n", SEED);
        ASSERT_EQ(played.exitCode, 0) << mode << ": " << played.err;
        ASSERT_EQ(played.states.size(), 1u) << played.out;
        EXPECT_EQ(played.states[0]["screen"], "game") << mode;
        EXPECT_EQ(played.states[0]["gameMode"], mode);
    }
}

}  // namespace
