// First-number input through the real game: a held pad key locks its digit,
// every cell the player then taps receives it with the full move rules, and
// the lock goes with the digit's last cell, with another key, with the same
// key again, and never places a digit by itself (the locking release, the
// selection an undo makes).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "PlayedLevel.h"

namespace {

using script_test::GameRun;
using script_test::WATCH_HOUSE_VIDEO;
using script_test::PlayedLevel;
using Json = nlohmann::ordered_json;
using Cell = std::pair<int, int>;

constexpr const char* HOLD_TO_LOCK = "1";  // seconds: past the preview and the lock

std::string CellStep(const Cell& cell) {
    return "cell " + std::to_string(cell.first) + " " + std::to_string(cell.second) + "\n";
}

std::string HoldStep(int digit) {
    return "hold " + std::to_string(digit) + " " + HOLD_TO_LOCK + "\n";
}

// The open cells whose solution is `digit`.
std::vector<Cell> CellsOf(const PlayedLevel& level, int digit) {
    std::vector<Cell> cells;
    for (const auto& [row, col] : level.OpenCells())
        if (level.Solution(row, col) == digit) cells.emplace_back(row, col);
    return cells;
}

// A digit with at least `count` open cells, and an open cell of another digit.
int DigitWithCells(const PlayedLevel& level, std::size_t count) {
    for (int digit = 1; digit <= 9; ++digit)
        if (CellsOf(level, digit).size() >= count) return digit;
    return 0;
}

Cell CellNotOf(const PlayedLevel& level, int digit) {
    for (const auto& [row, col] : level.OpenCells())
        if (level.Solution(row, col) != digit) return {row, col};
    return {-1, -1};
}

Cell AClue(const PlayedLevel& level) {
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            if (level.IsClue(row, col)) return {row, col};
    return {0, 0};
}

// A classic game with the first-number setting as asked, left behind
// Continue; its board as the first run saw it.
class FirstNumberScript : public testing::Test {
protected:
    PlayedLevel StartGame(bool firstNumberOn) {
        const auto started =
            run.Play(std::string("wait 1\ntap menu/settings_button\nwait 0.5\n") +
                     (firstNumberOn ? "tap popups/settings/card/first_number_toggle\n" : "") +
                     "back\nwait 0.5\nplay Normal 0\nwait 1\nstate\nquit\n");
        EXPECT_EQ(started.exitCode, 0) << started.err;
        return PlayedLevel(started.states.empty() ? Json() : started.LastState()["level"]);
    }
    // A digit with at least two open cells; its key is shown.
    int LockableDigit(const PlayedLevel& level) {
        const int digit = DigitWithCells(level, 2);
        EXPECT_NE(digit, 0) << "a level where every digit has one open cell at most";
        return digit;
    }

    GameRun run;
};

constexpr const char* CONTINUE = "wait 1\ntap menu/continue_button\nwait 1\n";

TEST_F(FirstNumberScript, ALockedDigitFillsEveryTappedCellCountsAWrongOneAndGoesWithItsLastCell) {
    const PlayedLevel level = StartGame(true);
    const int digit = LockableDigit(level);
    ASSERT_NE(digit, 0);
    const auto cells = CellsOf(level, digit);
    const Cell wrong = CellNotOf(level, digit);
    const Cell before = wrong;  // selected before the hold: the locking release must leave it empty

    std::string script = std::string(CONTINUE) + CellStep(before) + HoldStep(digit) + "state\n" +
                         CellStep(cells[0]) + "state\n" + CellStep(wrong) + "wait 0.5\nstate\n" +
                         // the second chance, bought with a house video watched to its end
                         "tap popups/secondchance/card/primary_button\n" + WATCH_HOUSE_VIDEO;
    for (std::size_t i = 1; i < cells.size(); ++i) script += CellStep(cells[i]);
    script += "wait 0.5\nstate\nquit\n";
    const auto played = run.Play(script);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 4u) << played.out;

    const auto& locked = played.states[0];
    EXPECT_EQ(locked["lockedDigit"], digit);
    EXPECT_EQ(PlayedLevel(locked["level"]).Placed(before.first, before.second), -1)
        << "the release that locks places nothing";

    const PlayedLevel first(played.states[1]["level"]);
    EXPECT_EQ(first.Placed(cells[0].first, cells[0].second), digit) << "a tapped cell takes the digit";
    EXPECT_EQ(first.Mistakes(), 0);

    const auto& mistaken = played.states[2];
    EXPECT_EQ(PlayedLevel(mistaken["level"]).Placed(wrong.first, wrong.second), digit);
    EXPECT_EQ(PlayedLevel(mistaken["level"]).Mistakes(), 1) << "a wrong cell counts a mistake";
    EXPECT_EQ(mistaken["popups"], Json::array({"secondchance"}));
    EXPECT_EQ(mistaken["lockedDigit"], digit);

    const auto& done = played.states[3];
    const PlayedLevel last(done["level"]);
    for (const Cell& cell : cells) EXPECT_EQ(last.Placed(cell.first, cell.second), digit);
    EXPECT_EQ(done["lockedDigit"], nullptr) << "the digit's last cell took the lock with it";
}

TEST_F(FirstNumberScript, TheLockMovesWithAnotherKeyGoesWithTheSameKeyAndAnUndoPlacesNothing) {
    const PlayedLevel level = StartGame(true);
    const int digit = LockableDigit(level);
    ASSERT_NE(digit, 0);
    const Cell cell = CellsOf(level, digit).front();
    // Another digit whose key is still on the pad.
    const Cell elsewhere = CellNotOf(level, digit);
    const int other = level.Solution(elsewhere.first, elsewhere.second);

    // A note: a right number cannot be undone, a note can.
    const auto played =
        run.Play(std::string(CONTINUE) + "digit " + std::to_string(digit) + "\nstate\n" + HoldStep(digit) +
                 "tap game/tools/notes_button\n" + CellStep(cell) +
                 // On a clue the lock (and later the pad's own placing) is refused;
                 // the undo then selects the noted cell again.
                 CellStep(AClue(level)) + "tap game/tools/undo_button\ntap game/tools/notes_button\nstate\n" +
                 CellStep(AClue(level)) + "digit " + std::to_string(other) + "\nstate\n" + "digit " +
                 std::to_string(other) + "\nstate\nquit\n");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 4u) << played.out;
    EXPECT_EQ(played.states[0]["lockedDigit"], nullptr) << "a short tap locks nothing";

    const auto& undone = played.states[1];
    EXPECT_EQ(undone["lockedDigit"], digit);
    EXPECT_EQ(undone["selected"], Json::array({cell.first, cell.second})) << "the undo selected its cell";
    const PlayedLevel afterUndo(undone["level"]);
    EXPECT_EQ(afterUndo.Placed(cell.first, cell.second), -1);
    EXPECT_TRUE(afterUndo.Notes(cell.first, cell.second).empty())
        << "the undo took the note back and left the cell so: only the player's own tap fills a cell";
    EXPECT_TRUE(undone["level"]["undoStack"].empty());

    EXPECT_EQ(played.states[2]["lockedDigit"], other) << "a short tap on another key moves the lock";
    EXPECT_EQ(played.states[3]["lockedDigit"], nullptr) << "the locked key again unlocks it";
}

TEST_F(FirstNumberScript, WithTheSettingOffAHoldIsAPlainPress) {
    const PlayedLevel level = StartGame(false);
    const int digit = DigitWithCells(level, 1);
    const auto cells = CellsOf(level, digit);
    ASSERT_FALSE(cells.empty());

    const auto played =
        run.Play(std::string(CONTINUE) + CellStep(cells[0]) + HoldStep(digit) + "state\nquit\n");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const auto& state = played.LastState();
    EXPECT_EQ(state["lockedDigit"], nullptr);
    EXPECT_EQ(PlayedLevel(state["level"]).Placed(cells[0].first, cells[0].second), digit);
}

TEST_F(FirstNumberScript, ANewGameAndTheSettingGoingOffEndTheLock) {
    const PlayedLevel level = StartGame(true);
    const int digit = LockableDigit(level);
    ASSERT_NE(digit, 0);
    const auto played =
        run.Play(std::string(CONTINUE) + HoldStep(digit) + "state\nplay Normal 0\nwait 1\nstate\n" +
                 HoldStep(digit) + "state\ntap game/top_bar/settings_button\nwait 0.5\n" +
                 "tap popups/settings/card/first_number_toggle\nback\nwait 0.5\nstate\n" + HoldStep(digit) +
                 "state\nquit\n");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 5u) << played.out;
    EXPECT_EQ(played.states[0]["lockedDigit"], digit);
    EXPECT_EQ(played.states[1]["lockedDigit"], nullptr) << "a new game starts unlocked";
    EXPECT_EQ(played.states[2]["lockedDigit"], digit);
    EXPECT_EQ(played.states[3]["lockedDigit"], nullptr) << "switched off, the lock goes with the setting";
    EXPECT_EQ(played.states[4]["lockedDigit"], nullptr) << "and a hold locks nothing any more";
}

}  // namespace
