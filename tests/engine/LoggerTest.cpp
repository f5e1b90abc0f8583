// The logger: colour markup to ANSI on the console, plain text everywhere else.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Logger.h"

namespace {

using engine::Logger;

// One table row: a markup text with the results expected from StripMarkup and from MarkupToAnsi.
struct MarkupCase {
    const char* markup;
    const char* plain;
    const char* ansi;
};

class LoggerMarkup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(LoggerMarkup, StripsAndColours) {
    EXPECT_EQ(Logger::StripMarkup(GetParam().markup), GetParam().plain);
    EXPECT_EQ(Logger::MarkupToAnsi(GetParam().markup), GetParam().ansi);
}

// Each hex pair becomes a decimal number and a fourth pair, the alpha, is dropped: #E6AC00FF gives
// 230;172;0. The ANSI reset clears every colour, so closing a nested tag must write the outer
// colour again. With a malformed opening tag the text stays, but its closing tag is still removed
// and turned into a reset.
INSTANTIATE_TEST_SUITE_P(
    Table, LoggerMarkup,
    ::testing::Values(
        MarkupCase{"no markup", "no markup", "no markup"},
        MarkupCase{"[Set Int] <color=#00FFFFFF>key__3</color>", "[Set Int] key__3",
                   "[Set Int] \x1b[38;2;0;255;255mkey__3\x1b[0m"},
        MarkupCase{"<color=#E6AC00FF>warn</color> tail", "warn tail", "\x1b[38;2;230;172;0mwarn\x1b[0m tail"},
        MarkupCase{"<color=#e63900>six digits</color>", "six digits", "\x1b[38;2;230;57;0msix digits\x1b[0m"},
        MarkupCase{"<color=red>named</color>", "named", "\x1b[38;2;255;0;0mnamed\x1b[0m"},
        // Nested: closing the inner colour goes back to the outer one.
        MarkupCase{"<color=#FF0000FF>a<color=#00FF00FF>b</color>c</color>", "abc",
                   "\x1b[38;2;255;0;0ma\x1b[38;2;0;255;0mb\x1b[0m\x1b[38;2;255;0;0mc\x1b[0m"},
        // Not well-formed: kept as text.
        MarkupCase{"<color=#XYZ>x</color>", "<color=#XYZ>x", "<color=#XYZ>x\x1b[0m"},
        MarkupCase{"a < b and <color=#FFFFFFFF", "a < b and <color=#FFFFFFFF", "a < b and <color=#FFFFFFFF"},
        // Unclosed colour is reset at the end of the line.
        MarkupCase{"<color=#0000FFFF>open", "open", "\x1b[38;2;0;0;255mopen\x1b[0m"}));

TEST(Logger, ConcatenatesArgumentsWithoutSeparators) {
    EXPECT_EQ(Logger::Concat("Resource ", "a/b", " not found.", 3, '!'), "Resource a/b not found.3!");
}

TEST(Logger, SinksGetPlainLinesWithTheirLevel) {
    std::vector<std::pair<engine::LogLevel, std::string>> seen;
    const int id = Logger::AddSink(
        [&](engine::LogLevel level, std::string_view line) { seen.emplace_back(level, line); });
    // The tags arrive as separate arguments, so markup has to be stripped from the joined line:
    // "score" and 42 end up as "score42".
    Logger::Info("[Save] ", "<color=#00FFFFFF>", "score", "</color>", 42);
    Logger::Warning("w");
    Logger::Error("e");
    // The sink captures a local by reference, so it must be removed before the test ends. The Info
    // call that follows must not raise the count of 3.
    Logger::RemoveSink(id);
    Logger::Info("after removal");
    // ASSERT rather than EXPECT, because the lines below index into the vector.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].second, "[Save] score42");
    EXPECT_EQ(seen[0].first, engine::LogLevel::Info);
    EXPECT_EQ(seen[1].first, engine::LogLevel::Warning);
    EXPECT_EQ(seen[2].first, engine::LogLevel::Error);
}

TEST(Logger, SwitchedOffLogsNothing) {
    int lines = 0;
    const int id = Logger::AddSink([&](engine::LogLevel, std::string_view) { ++lines; });
    Logger::SetEnabled(false);
    EXPECT_FALSE(Logger::Enabled());
    Logger::Error("hidden");
    // The switch is shared by the whole process. Left off, it would silence the logger for the
    // tests that run later.
    Logger::SetEnabled(true);
    Logger::Info("shown");
    Logger::RemoveSink(id);
    EXPECT_EQ(lines, 1);
}

TEST(Logger, FileKeepsThePlainText) {
    // The process id keeps test processes running side by side from writing to the same file.
    const auto path =
        std::filesystem::temp_directory_path() / ("engine_logger_" + std::to_string(::getpid()) + ".log");
    std::filesystem::remove(path);
    Logger::SetFile(path.string());
    Logger::Info("<color=#FF0000FF>red</color> text");
    Logger::SetFile("");
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "red text");
    std::filesystem::remove(path);
}

}  // namespace
