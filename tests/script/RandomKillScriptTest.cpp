// The kill test: a game played move after move is killed outright (SIGKILL:
// no pause, no quit) at a random moment, again and again. After each kill the
// store must be sound (SQLite's integrity check, nothing moved aside), the
// game must start again and Continue must bring back every move the game had
// shown before the kill: a kill costs at most the moves of its last frame,
// which no state line showed yet.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "GameRun.h"
#include "PlayedLevel.h"
#include "ScriptSteps.h"
#include "SoakSize.h"

namespace {

using script_test::CellStep;
using script_test::DigitStep;
using script_test::GameRun;
using script_test::PlayedLevel;
using script_test::SoakSize;
using Json = nlohmann::ordered_json;

using script_test::CONTINUE_GAME;
using script_test::START_EASY_AND_QUIT;

std::string IntegrityOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

bool SomethingMovedAside(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt") != std::string::npos) return true;
    return false;
}

// Every open cell but the last, right digits, each followed by a state line;
// then a day of waiting that the kill cuts short.
std::string MovesToKill(const PlayedLevel& level) {
    auto open = level.OpenCells();
    if (!open.empty()) open.pop_back();
    std::string steps = std::string(CONTINUE_GAME) + "state\n";
    for (const auto& [row, col] : open) steps += CellStep(row, col) + DigitStep(level.Solution(row, col)) + "state\n";
    return steps + "wait 86400\n";
}

// The cells the player filled (no clue, a digit placed) that pass `counts`.
template <class Counts>
int CountFilled(const PlayedLevel& level, Counts counts) {
    int found = 0;
    for (int row = 0; row < level.Size(); ++row)
        for (int col = 0; col < level.Size(); ++col)
            if (!level.IsClue(row, col) && level.Placed(row, col) != -1 && counts(row, col)) ++found;
    return found;
}

int PlacedCount(const PlayedLevel& level) {
    return CountFilled(level, [](int, int) { return true; });
}

int WrongCount(const PlayedLevel& level) {
    return CountFilled(level, [&level](int row, int col) { return level.Placed(row, col) != level.Solution(row, col); });
}

// Cells placed in `before` that `after` does not hold.
int MovesMissing(const PlayedLevel& before, const PlayedLevel& after) {
    return CountFilled(before, [&](int row, int col) { return after.Placed(row, col) != before.Placed(row, col); });
}

TEST(RandomKillScript, AKillAtAnyMomentCostsNoMoveTheGameHadShown) {
    const int kills = SoakSize("SUDOKU_KILLS", 4, 2);
    const int seed = SoakSize("SUDOKU_KILL_SEED", 1, 1);
    // Up to a second and a half: kills land in the start-up, the menu, the
    // board's entry and the moves.
    const int maxDelayMs = SoakSize("SUDOKU_KILL_MAX_MS", 1500, 5000);
    std::mt19937 random(static_cast<unsigned>(seed));
    GameRun run;
    Json shown;  // the level record of the last state line before a kill
    int movesLost = 0;
    int movesChecked = 0;
    for (int kill = 0; kill < kills; ++kill) {
        if (shown.is_null() || PlayedLevel(shown).OpenCells().size() < 2) {
            const auto started = run.Play(START_EASY_AND_QUIT);
            ASSERT_EQ(started.exitCode, 0) << started.err;
            ASSERT_EQ(started.states.size(), 1u) << started.out;
            shown = started.states[0]["level"];
        }
        const int delayMs = std::uniform_int_distribution<int>(20, maxDelayMs)(random);
        const std::string where = "kill " + std::to_string(kill) + " after " + std::to_string(delayMs) + " ms";
        const auto killed = run.PlayWhile(MovesToKill(PlayedLevel(shown)), [delayMs](int pid) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            ::kill(pid, SIGKILL);
        });
        ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << where << "\n" << killed.err;
        if (!killed.states.empty()) shown = killed.LastState()["level"];

        ASSERT_EQ(IntegrityOf(run.DataDir() / "preferences.db"), "ok") << where;
        const auto resumed = run.Play(std::string(CONTINUE_GAME) + "state\nquit\n");
        ASSERT_EQ(resumed.exitCode, 0) << where << "\n" << resumed.err;
        ASSERT_EQ(resumed.states.size(), 1u) << where << "\n" << resumed.out;
        EXPECT_EQ(resumed.states[0]["screen"], "game") << where;
        EXPECT_FALSE(SomethingMovedAside(run.DataDir())) << where;
        const PlayedLevel before(shown);
        const PlayedLevel after(resumed.states[0]["level"]);
        movesLost += MovesMissing(before, after);
        movesChecked += PlacedCount(before);
        // Moves made after the last state line may be there too: the script's right digits.
        EXPECT_EQ(WrongCount(after), 0) << where;
        shown = resumed.states[0]["level"];
    }
    // The figures scripts/soak.sh writes down.
    std::cout << "kill figures: " << kills << " kills, " << movesChecked << " cells checked, " << movesLost
              << " moves lost\n";
    EXPECT_EQ(movesLost, 0);
}

}  // namespace
