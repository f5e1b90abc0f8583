// The saved data through the real game: a preference file that turns to
// noise between two runs comes back from the copy the game keeps at quit.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameRun.h"

namespace {

using script_test::GameRun;

TEST(StorageScript, ADamagedSaveComesBackFromTheLastGoodCopy) {
    GameRun run;
    const auto first = run.Play(
        "wait 1\n"
        "tap menu/settings_button\n"
        "wait 0.5\n"
        "tap popups/settings/card/language_row\n"
        "wait 0.5\n"
        "tap popups/language/card/list/content/list_item_2/row\n"
        "wait 0.5\n"
        "quit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto file = run.DataDir() / "preferences.db";
    ASSERT_TRUE(std::filesystem::exists(file.string() + ".backup"));
    {
        std::ofstream noise(file, std::ios::binary | std::ios::trunc);
        noise << std::string(8192, '\x13');
    }

    const auto again = run.Play("wait 0.5\nstate\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.LastState()["language"], 2);
    const std::string log = GameRun::ReadFile(run.DataDir() / "game.log");
    EXPECT_NE(log.find("restored the last good copy"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt-1"));
    // Reading the copy leaves no journal files beside it.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".backup-wal"));
}

}  // namespace

namespace {

// Waits (a few seconds at most) until the file holds `text`.
bool WaitForText(const std::filesystem::path& file, const std::string& text) {
    for (int i = 0; i < 400; ++i) {
        if (script_test::GameRun::ReadFile(file).find(text) != std::string::npos) return true;
        ::usleep(25000);
    }
    return false;
}

TEST(StorageScript, AHeadlessRunStoppedBySigtermSavesAsOnQuit) {
    GameRun run;
    const auto log = run.DataDir() / "game.log";
    const auto output = run.PlayWhile(
        "wait 1\n"
        "tap menu/settings_button\n"
        "wait 0.5\n"
        "tap popups/settings/card/theme_row/theme_dark\n"
        "state\n"
        "wait 86400\n",
        [&](int pid) {
            EXPECT_TRUE(WaitForText(log, "[App] Sudoku starts"));
            ::usleep(300000);
            ::kill(pid, SIGTERM);
        });
    EXPECT_EQ(output.exitCode, 0) << output.err;
    const std::string text = GameRun::ReadFile(log);
    EXPECT_NE(text.find("[App] Stopped by a signal; saving as on quit"), std::string::npos) << text;
    EXPECT_NE(text.find("[App] Quits"), std::string::npos) << text;

    const auto again = run.Play("wait 0.5\nstate\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    if (!output.states.empty()) {
        EXPECT_EQ(again.LastState()["theme"], 1);  // the signal came after the tap
    }
}

}  // namespace
