// The game's command line: every option lands where the game reads it, and a
// bad argument stops the game with a message instead of a half-set run.
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace {

using app::CommandLine;

// Feeds argument lists to the command line parser and checks the result, which holds either the
// parsed options or a message with an exit code. The helper puts a program name in front, as the
// first entry of argv is not an option, so the tests list only what a player would type. Good
// input is checked field by field, and bad input goes through one parameterized test that looks
// for a telling piece of text in the message.
CommandLine::Result ParseArgs(std::vector<const char*> args) {
    args.insert(args.begin(), "sudoku");
    return CommandLine::Parse(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ReadsEveryOption) {
    // The size differs from the default 540 by 960, so a parser that ignored the option would be
    // noticed.
    const auto result =
        ParseArgs({"--headless", "--data-dir", "saves", "--date", "2025-03-07T21:45", "--seed", "42",
                   "--size", "720x1280", "--screenshot", "end.png", "--verbose"});
    // This has to be an ASSERT: the next line dereferences the options, which are empty after a
    // failed parse.
    ASSERT_TRUE(result.options) << result.message;
    const auto& options = *result.options;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.dataDir, "saves");
    ASSERT_TRUE(options.date);
    // The stored time is turned back into local calendar fields, so 21:45 as typed must come back
    // as hour 21 and minute 45.
    const auto date = engine::ToLocalDate(*options.date);
    EXPECT_EQ(date.year, 2025);
    EXPECT_EQ(date.month, 3);
    EXPECT_EQ(date.day, 7);
    EXPECT_EQ(date.hour, 21);
    EXPECT_EQ(date.minute, 45);
    ASSERT_TRUE(options.seed);
    EXPECT_EQ(*options.seed, 42u);
    EXPECT_EQ(options.size.width, 720);
    EXPECT_EQ(options.size.height, 1280);
    EXPECT_EQ(options.screenshotFile, "end.png");
    EXPECT_TRUE(options.verbose);
}

TEST(CommandLine, DefaultsOpenTheUsualWindow) {
    const auto result = ParseArgs({});
    ASSERT_TRUE(result.options);
    EXPECT_FALSE(result.options->headless);
    EXPECT_EQ(result.options->size.width, 540);
    EXPECT_EQ(result.options->size.height, 960);
    EXPECT_FALSE(result.options->date);
    EXPECT_FALSE(result.options->seed) << "no --seed keeps the clock-seeded random source";
    EXPECT_TRUE(result.options->dataDir.empty());
}

TEST(CommandLine, HelpListsTheOptionsAndExitsCleanly) {
    const auto result = ParseArgs({"--help"});
    // Help yields no options, just as an error does; the exit code of 0 is what tells the two
    // apart.
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.exitCode, 0);
    for (const char* option :
         {"--headless", "--data-dir", "--date", "--seed", "--size", "--script", "--screenshot", "--verbose"})
        EXPECT_NE(result.message.find(option), std::string::npos) << option;
}

// One refused command line and a text its message must contain: the expected format for a bad size
// or date, otherwise the option or argument at fault.
struct BadArguments {
    std::vector<const char*> args;
    const char* mentions;
};

class CommandLineBadArguments : public testing::TestWithParam<BadArguments> {};

TEST_P(CommandLineBadArguments, StopWithAMessage) {
    const auto result = ParseArgs(GetParam().args);
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.exitCode, CommandLine::EXIT_BAD_ARGUMENTS);
    EXPECT_NE(result.message.find(GetParam().mentions), std::string::npos) << result.message;
}

// Besides plain nonsense, the cases cover values that look almost right: a zero width, a third
// dimension, a negative number, month 13 and hour 25. The others are an option without its value,
// a script file that does not exist, an unknown option and a stray word.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineBadArguments,
    testing::Values(BadArguments{{"--size", "540"}, "WIDTHxHEIGHT"},
                    BadArguments{{"--size", "0x960"}, "WIDTHxHEIGHT"},
                    BadArguments{{"--size", "540x960x2"}, "WIDTHxHEIGHT"},
                    BadArguments{{"--size", "-540x960"}, "WIDTHxHEIGHT"},
                    BadArguments{{"--date", "2025-13-01"}, "YYYY-MM-DD"},
                    BadArguments{{"--date", "07/03/2025"}, "YYYY-MM-DD"},
                    BadArguments{{"--date", "2025-03-07T25:00"}, "YYYY-MM-DD"},
                    BadArguments{{"--seed", "many"}, "--seed"}, BadArguments{{"--seed", "-3"}, "--seed"},
                    BadArguments{{"--script", "no-such-script.txt"}, "no-such-script.txt"},
                    BadArguments{{"--data-dir"}, "--data-dir"},
                    BadArguments{{"--fullscreen"}, "--fullscreen"}, BadArguments{{"extra"}, "extra"}));

}  // namespace
