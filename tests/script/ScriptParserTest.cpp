// The script language: what a line means, and that a bad line is reported
// with its number before anything runs.
#include <gtest/gtest.h>

#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"

namespace {

using app::ScriptParser;
using app::ScriptStepKind;

// One row of the good-line table: a script and the single step it has to become. Both text and
// numbers are compared for each row, so a step that takes neither expects an empty string and an
// empty list, and a value landing in the wrong one fails.
struct GoodLine {
    const char* line;
    ScriptStepKind kind;
    std::string text;
    // Whole-number arguments in the order written, with defaults filled in: "play Normal" gives
    // {0} and "monkey 500" gives {500, 1}. Fractions are not kept here, so "hold 4 0.8" gives just
    // {4}.
    std::vector<int> numbers;
};

class ScriptParserGoodLine : public testing::TestWithParam<GoodLine> {};

TEST_P(ScriptParserGoodLine, ReadsStepAndArguments) {
    const auto& expected = GetParam();
    const auto result = ScriptParser::Parse(expected.line);
    // Fatal, because steps[0] below may only be read once a step is known to exist. The message is
    // evaluated only on failure, that is when error is set, so reading through it here is sound.
    ASSERT_FALSE(result.error) << result.error->message;
    ASSERT_EQ(result.steps.size(), 1u);
    const auto& step = result.steps[0];
    EXPECT_EQ(step.kind, expected.kind);
    EXPECT_EQ(step.text, expected.text);
    EXPECT_EQ(step.numbers, expected.numbers);
    // Lines count from 1, and each row of the table is a script of one line.
    EXPECT_EQ(step.line, 1);
}

// Besides one plain use of a step, the rows pin down how blanks are treated: those around a line
// and between the step and its argument go, those inside a path, a file name or typed text stay.
// The carriage return in "back\r" goes too, so a script with Windows line ends still parses.
INSTANTIATE_TEST_SUITE_P(
    Steps, ScriptParserGoodLine,
    testing::Values(
        GoodLine{"tap menu/play_button", ScriptStepKind::Tap, "menu/play_button", {}},
        GoodLine{"  tap   popup/settings/close  ", ScriptStepKind::Tap, "popup/settings/close", {}},
        GoodLine{"tap menu/a name with blanks", ScriptStepKind::Tap, "menu/a name with blanks", {}},
        GoodLine{"cell 0 8", ScriptStepKind::Cell, "", {0, 8}},
        GoodLine{"digit 9", ScriptStepKind::Digit, "", {9}},
        GoodLine{"hold 4 0.8", ScriptStepKind::Hold, "", {4}},
        GoodLine{"hold 4 0.8 shots/held.png", ScriptStepKind::Hold, "shots/held.png", {4}},
        GoodLine{"play Normal", ScriptStepKind::Play, "Normal", {0}},
        GoodLine{"play Daily 3", ScriptStepKind::Play, "Daily", {3}},
        GoodLine{"frames 0", ScriptStepKind::Frames, "", {0}},
        GoodLine{"screenshot shots/menu dark.png", ScriptStepKind::Screenshot, "shots/menu dark.png", {}},
        GoodLine{"objects", ScriptStepKind::Objects, "", {}},
        GoodLine{"back\r", ScriptStepKind::Back, "", {}}, GoodLine{"pause", ScriptStepKind::Pause, "", {}},
        GoodLine{"resume", ScriptStepKind::Resume, "", {}}, GoodLine{"state", ScriptStepKind::State, "", {}},
        GoodLine{"quit", ScriptStepKind::Quit, "", {}},
        GoodLine{"type Анна Ли", ScriptStepKind::Type, "Анна Ли", {}},
        GoodLine{"key backspace", ScriptStepKind::Key, "backspace", {}},
        GoodLine{"ads nofill", ScriptStepKind::Ads, "nofill", {}}, GoodLine{"kill", ScriptStepKind::Kill, "", {}},
        GoodLine{"monkey 500", ScriptStepKind::Monkey, "", {500, 1}},
        GoodLine{"monkey 20 77", ScriptStepKind::Monkey, "", {20, 77}}));

// Covers the fields the table of good lines leaves out: x, y and seconds. A point may have
// fractions and may be negative, as the -20 shows.
TEST(ScriptParser, ReadsPointsAndSeconds) {
    const auto result = ScriptParser::Parse("tap-at 540.5 -20\nwait 0.25\nhold 3 1.5\n");
    ASSERT_FALSE(result.error);
    ASSERT_EQ(result.steps.size(), 3u);
    EXPECT_FLOAT_EQ(result.steps[0].x, 540.5f);
    EXPECT_FLOAT_EQ(result.steps[0].y, -20.0f);
    EXPECT_FLOAT_EQ(result.steps[1].seconds, 0.25f);
    EXPECT_FLOAT_EQ(result.steps[2].seconds, 1.5f);
}

// The lines in order are a comment, an empty one, one of blanks, the tap, an indented comment and
// state. Two steps come out, numbered 4 and 6, so an error can point at the place seen in an
// editor. The last line also shows that no closing newline is needed.
TEST(ScriptParser, SkipsBlanksAndCommentsButCountsTheirLines) {
    const auto result = ScriptParser::Parse("# open the menu\n\n   \n\ttap menu/play\n  # done\nstate");
    ASSERT_FALSE(result.error);
    ASSERT_EQ(result.steps.size(), 2u);
    EXPECT_EQ(result.steps[0].line, 4);
    EXPECT_EQ(result.steps[1].line, 6);
}

// The three bytes are the UTF-8 byte order mark; left in place they would become part of the first
// word and make it an unknown step. The literal works only because 'w' is no hex digit: a letter
// from a to f right after \xBF would be read as part of the escape. The wait of 86400 is also the
// longest one accepted.
TEST(ScriptParser, ReadsAFileThatStartsWithAByteOrderMark) {
    const auto result = ScriptParser::Parse("\xEF\xBB\xBFwait 86400\nstate\n");
    ASSERT_FALSE(result.error) << result.error->message;
    ASSERT_EQ(result.steps.size(), 2u);
    EXPECT_FLOAT_EQ(result.steps[0].seconds, 86400.0f);
}

// One row of the bad-line table. The line is the one the error must carry, counted from 1, and
// mentions is only a piece of the message, so the rest of the wording can change without breaking
// the row.
struct BadLine {
    const char* script;
    int line;
    const char* mentions;
};

class ScriptParserBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptParserBadLine, NamesTheLineAndTheProblem) {
    const auto& bad = GetParam();
    const auto result = ScriptParser::Parse(bad.script);
    ASSERT_TRUE(result.error) << bad.script;
    EXPECT_EQ(result.error->line, bad.line);
    EXPECT_NE(result.error->message.find(bad.mentions), std::string::npos) << result.error->message;
    // Holds even when good lines came first: in "quit\nquit please" the first line is fine, yet
    // its step is not handed out.
    EXPECT_TRUE(result.steps.empty()) << "a bad script runs no step at all";
}

// Many rows sit just past a limit: row 9 and -1 for a cell, 0 and 10 for a digit, 86400.5 seconds
// for a wait. "wait nan" needs its own row since NaN compares false with any bound and could slip
// through a plain range check. "Tap" shows that step names are case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Errors, ScriptParserBadLine,
    testing::Values(
        BadLine{"state\n\njump 3", 3, "unknown step 'jump'"},
        BadLine{"Tap menu/play", 1, "unknown step 'Tap'"}, BadLine{"tap", 1, "usage: tap PATH"},
        BadLine{"tap-at 10", 1, "two numbers"}, BadLine{"tap-at 10 y", 1, "two numbers"},
        BadLine{"cell 9 0", 1, "from 0 to 8"}, BadLine{"cell -1 0", 1, "from 0 to 8"},
        BadLine{"cell 1", 1, "row and a column"}, BadLine{"digit 0", 1, "digit from 1 to 9"},
        BadLine{"digit 10", 1, "digit from 1 to 9"}, BadLine{"play", 1, "expects a mode"},
        BadLine{"play Classic", 1, "unknown mode 'Classic'"}, BadLine{"play NONE", 1, "unknown mode 'NONE'"},
        BadLine{"play Normal -1", 1, "difficulty"}, BadLine{"play Normal 1 2", 1, "expects a mode"},
        BadLine{"wait", 1, "seconds"}, BadLine{"wait -1", 1, "seconds"}, BadLine{"wait nan", 1, "seconds"},
        BadLine{"wait 1e9", 1, "at most 86400 seconds (a day of game time)"},
        BadLine{"wait 86400.5", 1, "at most 86400 seconds"},
        BadLine{"hold 5", 1, "digit from 1 to 9 and a number of seconds"},
        BadLine{"hold 0 1", 1, "digit from 1 to 9"}, BadLine{"hold 5 -1", 1, "seconds, 0 or more"},
        BadLine{"frames 1.5", 1, "number of frames"}, BadLine{"state now", 1, "takes no argument"},
        BadLine{"quit\nquit please", 2, "takes no argument"}, BadLine{"type", 1, "text to type"},
        BadLine{"key tab", 1, "one of backspace"}, BadLine{"ads maybe", 1, "one of fill"},
        BadLine{"kill -9", 1, "takes no argument"},
        BadLine{"quit\nquit please", 2, "takes no argument"},
        BadLine{"monkey", 1, "number of steps"}, BadLine{"monkey -3", 1, "number of steps"},
        BadLine{"monkey 10 x", 1, "optional seed"}, BadLine{"monkey 10 1 2", 1, "number of steps"}));

// The frame count is rounded up: 0.02 s is 1.2 frames at 60 a second and gives 2, 0.001 s gives 1.
// Exact multiples must not gain a frame from float error, so 0.5 s stays at 30, and a wait of 0
// runs none.
TEST(ScriptRunner, WaitRunsAtLeastTheTimeAsked) {
    constexpr float frame = 1.0f / 60.0f;
    EXPECT_EQ(app::ScriptRunner::FramesFor(0.0f, frame), 0);
    EXPECT_EQ(app::ScriptRunner::FramesFor(0.5f, frame), 30);
    EXPECT_EQ(app::ScriptRunner::FramesFor(1.0f, frame), 60);
    EXPECT_EQ(app::ScriptRunner::FramesFor(0.001f, frame), 1);
    EXPECT_EQ(app::ScriptRunner::FramesFor(0.02f, frame), 2);
}

}  // namespace
