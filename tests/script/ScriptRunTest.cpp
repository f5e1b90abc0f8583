// The real game binary, headless, driven by scripts: errors name their line
// and stop the run with a non-zero exit, the state line keeps its shape,
// screenshots land on disk, and pause, resume and quit behave like a phone.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "GameRun.h"

namespace {

using script_test::GameRun;

// Width and height from a PNG's header chunk.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::filesystem::path& file) {
    const auto bytes = GameRun::ReadFile(file);
    // Reads four bytes, highest first, as PNG stores its numbers. The cast to unsigned char
    // matters where char is signed: 480 is 00 00 01 E0, and E0 would otherwise widen to a negative
    // value and set all the upper bits. A file that is too short makes at() throw, which fails the
    // test instead of reading past the end.
    auto read = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
        return value;
    };
    // The 8-byte signature is followed by the header chunk's length and type, 4 bytes each, so the
    // width starts at byte 16 and the height at byte 20.
    return {read(16), read(20)};
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ScriptRun, AParseErrorStopsTheRunBeforeAnyStep) {
    GameRun run;
    const auto output = run.Play("state\n# fine so far\n\nfly away\nstate\n");
    EXPECT_EQ(output.exitCode, 2);
    EXPECT_TRUE(Contains(output.err, "script0.txt:4: unknown step 'fly'")) << output.err;
    EXPECT_TRUE(output.states.empty()) << "the first line must not have run";
}

// The path is looked up only when its step runs, so this script parses and its first state line is
// printed. One state line rather than two proves that the run stopped at the tap.
TEST(ScriptRun, AnUnknownPathFailsAtItsLineAfterTheStepsBefore) {
    GameRun run;
    const auto output = run.Play("state\ntap menu/no_such_button\nstate\n");
    EXPECT_EQ(output.exitCode, 1);
    EXPECT_TRUE(Contains(output.err, ":2: no object at path 'menu/no_such_button'")) << output.err;
    EXPECT_EQ(output.states.size(), 1u) << "steps before the bad one ran, none after it";
}

TEST(ScriptRun, BoardStepsWithoutAGameFail) {
    GameRun run;
    for (const char* step : {"cell 4 4", "digit 5"}) {
        const auto output = run.Play(step);
        EXPECT_EQ(output.exitCode, 1) << step;
        EXPECT_TRUE(Contains(output.err, ":1: no ")) << output.err;
    }
}

TEST(ScriptRun, StateLineHasEveryFieldInOrder) {
    GameRun run;
    const auto output = run.Play("state\nquit\n");
    ASSERT_EQ(output.exitCode, 0) << output.err;
    ASSERT_EQ(output.states.size(), 1u) << output.out;
    const auto& state = output.states[0];
    std::vector<std::string> keys;
    for (const auto& item : state.items()) keys.push_back(item.key());
    // The fields every script relies on come first and in this order; later
    // subsystems add theirs after them.
    const std::vector<std::string> required{"screen", "popups", "gameMode", "level", "selected", "language", "theme"};
    // Fatal, since the range built below would run past the end of keys if fewer fields came than
    // required.
    ASSERT_GE(keys.size(), required.size());
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + required.size()), required);
    // The state is asked for on the very first line, with no wait before it, so null is accepted
    // for the screen and the popups as well as their usual type.
    EXPECT_TRUE(state["screen"].is_null() || state["screen"].is_string());
    EXPECT_TRUE(state["popups"].is_null() || state["popups"].is_array());
    EXPECT_TRUE(state["level"].is_null()) << "no game runs before a play request";
    EXPECT_TRUE(state["selected"].is_null());
}

// Takes one picture through the screenshot step and one through the --screenshot option, which is
// written at quit. Both must have exactly the size given by --size.
TEST(ScriptRun, ScreenshotsAreWrittenByStepAndOnQuit) {
    GameRun run;
    const auto step = run.File("shots/during.png");
    const auto atQuit = run.File("at-quit.png");
    const auto output = run.Play("frames 2\nscreenshot " + step.string() + "\nquit\n",
                                 {"--size", "270x480", "--screenshot", atQuit.string()});
    ASSERT_EQ(output.exitCode, 0) << output.err;
    for (const auto& file : {step, atQuit}) {
        // Fatal and ahead of the size check, because PngSize reads fixed offsets without checking
        // that the file is a PNG.
        ASSERT_TRUE(GameRun::IsPng(file)) << file;
        EXPECT_EQ(PngSize(file), (std::pair<std::uint32_t, std::uint32_t>{270, 480})) << file;
    }
}

// Launch gets its complete argument list here, so the headless flag and the data folder are passed
// by hand. With no script there is no quit step either: the run has to end by itself with exit
// code 0 and leave its log and database in the data folder.
TEST(ScriptRun, HeadlessRunWithoutScriptQuitsAndWritesItsScreenshot) {
    GameRun run;
    const auto shot = run.File("start.png");
    const auto output =
        run.Launch({"--headless", "--data-dir", run.DataDir().string(), "--screenshot", shot.string()});
    ASSERT_EQ(output.exitCode, 0) << output.err;
    EXPECT_TRUE(GameRun::IsPng(shot));
    EXPECT_TRUE(std::filesystem::exists(run.DataDir() / "game.log"));
    EXPECT_TRUE(std::filesystem::exists(run.DataDir() / "preferences.db"));
}

TEST(ScriptRun, PauseResumeAndQuitFollowTheApp) {
    GameRun run;
    const auto output = run.Play("pause\nwait 2\nresume\nstate\nquit\nstate\n");
    ASSERT_EQ(output.exitCode, 0) << output.err;
    EXPECT_EQ(output.states.size(), 1u) << "nothing runs after quit";
    const auto log = GameRun::ReadFile(run.DataDir() / "game.log");
    // The log is searched by position, so comparing offsets below compares the order of events.
    const auto paused = log.find("[App] Paused");
    const auto resumed = log.find("[App] Resumed");
    const auto quits = log.find("[App] Quits");
    // These checks must come before the comparisons: npos is the largest value of its type, so a
    // missing "Quits" line would otherwise pass as coming after "Resumed".
    ASSERT_NE(paused, std::string::npos) << log;
    ASSERT_NE(resumed, std::string::npos) << log;
    ASSERT_NE(quits, std::string::npos) << log;
    EXPECT_LT(paused, resumed);
    EXPECT_LT(resumed, quits);
}

// A script that parses but asks for something the app's current state does not allow, or that
// cannot be carried out, with the piece of the error output to look for, line number included.
struct LifecycleMistake {
    const char* script;
    const char* mentions;
};

class ScriptRunLifecycleMistake : public testing::TestWithParam<LifecycleMistake> {};

TEST_P(ScriptRunLifecycleMistake, IsAnErrorAtItsLine) {
    GameRun run;
    const auto output = run.Play(GetParam().script);
    EXPECT_EQ(output.exitCode, 1);
    EXPECT_TRUE(Contains(output.err, GetParam().mentions)) << output.err;
}

// While paused, the app refuses a second pause as well as input such as tap-at and back, and
// resume needs a pause before it. The screenshot row relies on /proc, where no folder can be
// created, so the write fails whatever rights the test runs with.
INSTANTIATE_TEST_SUITE_P(Cases, ScriptRunLifecycleMistake,
                         testing::Values(LifecycleMistake{"pause\npause\n", ":2: the app is already paused"},
                                         LifecycleMistake{"resume\n", ":1: the app is not paused"},
                                         LifecycleMistake{"pause\ntap-at 540 960\n", ":2: the app is paused"},
                                         LifecycleMistake{"pause\nback\n", ":2: the app is paused"},
                                         LifecycleMistake{"screenshot /proc/no/such/folder/x.png\n",
                                                          ":1: could not write"}));

// Compares the state before and after the request: no game mode at first, then Normal with a level
// whose difficultIndex is the 1 given in the script.
TEST(ScriptRun, PlayRaisesTheClassicModesOwnRequest) {
    GameRun run;
    // The play modes listen from their first frames on, as after a real start.
    const auto output = run.Play("wait 0.5\nstate\nplay Normal 1\nwait 1\nstate\n", {"--seed", "7"});
    ASSERT_EQ(output.exitCode, 0) << output.err;
    ASSERT_EQ(output.states.size(), 2u);
    EXPECT_TRUE(output.states[0]["gameMode"].is_null());
    const auto& playing = output.states[1];
    EXPECT_EQ(playing["gameMode"], "Normal");
    // Fatal, as the fields below can be looked up only in an object, and level is null while no
    // game runs.
    ASSERT_TRUE(playing["level"].is_object()) << playing.dump();
    EXPECT_EQ(playing["level"]["difficultIndex"], 1);
    EXPECT_EQ(playing["level"]["gridSize"], 9);
}

// Unlike the test above, nothing waits before the request, so it is made on the run's first line.
// It must not get lost: one second later the game screen has to be up with the difficulty asked
// for.
TEST(ScriptRun, PlayAsTheFirstLineStartsTheGameOnceTheModeIsReady) {
    GameRun run;
    const auto output = run.Play("play Normal 2\nwait 1\nstate\n", {"--seed", "7"});
    ASSERT_EQ(output.exitCode, 0) << output.err;
    ASSERT_EQ(output.states.size(), 1u);
    EXPECT_EQ(output.states[0]["screen"], "game");
    EXPECT_EQ(output.states[0]["gameMode"], "Normal");
    EXPECT_EQ(output.states[0]["level"]["difficultIndex"], 2);
}

TEST(ScriptRun, APlayRequestIsNeverAScriptError) {
    // Whether a mode listens is the game's business; the script goes on.
    GameRun run;
    // Only the exit code and the state line that follows are checked, not whether a game began.
    // The script has no quit step, so reaching its end counts as success too.
    const auto output = run.Play("play Explore 0\nstate\n");
    EXPECT_EQ(output.exitCode, 0) << output.err;
    EXPECT_EQ(output.states.size(), 1u);
}

}  // namespace
