// The game's log through a played game: the details of the board and the pad
// are written only for a component whose logger flag asks for them, so a
// player's log holds what happened to the app, not every tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"
#include "PlayedLevel.h"
#include "ScriptSteps.h"

namespace {

using script_test::CellStep;
using script_test::CHOOSE_EASY;
using script_test::DigitStep;
using script_test::GameRun;
using script_test::PlayedLevel;

const std::vector<std::string> SEEDED = {"--seed", "7"};

std::pair<int, int> FirstClue(const PlayedLevel& level) {
    for (int row = 0; row < level.Size(); ++row)
        for (int col = 0; col < level.Size(); ++col)
            if (level.IsClue(row, col)) return {row, col};
    return {-1, -1};
}

TEST(GameLogScript, APlayedGameLogsNoDetailsNobodyAskedFor) {
    GameRun probe;
    const auto probed = probe.Play(std::string(CHOOSE_EASY) + "state\nquit\n", SEEDED);
    ASSERT_EQ(probed.exitCode, 0) << probed.err;
    const PlayedLevel level(probed.LastState()["level"]);
    const auto open = level.OpenCells();
    ASSERT_GE(open.size(), 3u);
    const auto [clueRow, clueCol] = FirstClue(level);
    ASSERT_GE(clueRow, 0);

    // Every move kind once: the same cell twice, a digit on a clue, a wrong
    // and a right number, an erase and a note.
    const auto [row, col] = open[0];
    const auto [noteRow, noteCol] = open[1];
    const auto [rightRow, rightCol] = open[2];
    const std::string script = std::string(CHOOSE_EASY) + CellStep(row, col) + CellStep(row, col) +
                               DigitStep(level.WrongDigit(row, col)) + "tap game/tools/erase_button\n" +
                               CellStep(clueRow, clueCol) + DigitStep(1) + CellStep(noteRow, noteCol) +
                               "tap game/tools/notes_button\n" + DigitStep(level.Solution(noteRow, noteCol)) +
                               "tap game/tools/notes_button\n" + CellStep(rightRow, rightCol) +
                               DigitStep(level.Solution(rightRow, rightCol)) + "wait 1\nstate\nquit\n";
    GameRun run;
    const auto played = run.Play(script, SEEDED);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const PlayedLevel after(played.LastState()["level"]);
    ASSERT_EQ(after.Placed(rightRow, rightCol), level.Solution(rightRow, rightCol)) << "the moves were made";
    ASSERT_FALSE(after.Notes(noteRow, noteCol).empty());

    const std::string log = GameRun::ReadFile(run.DataDir() / "game.log");
    ASSERT_NE(log.find("[App] Quits"), std::string::npos) << "the log was written:\n" << log;
    for (const char* detail : {"Cell Selected Failed", "Can't Place Number", "Level Completed",
                               "[EraserCell]", "Fill Cell Note", "Cell Note Is Null"})
        EXPECT_EQ(log.find(detail), std::string::npos) << detail << " in:\n" << log;
}

}  // namespace
