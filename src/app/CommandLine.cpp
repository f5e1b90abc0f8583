/*
 * Turns argv into GameOptions with CLI11, without ending the process. Date, seed and size are
 * first taken as text and checked by validators that run the same parsers as the later conversion,
 * so once cli.parse has succeeded the conversions cannot fail. Help and bad arguments both leave
 * through the catch block, as a Result with a message and exit code but no options.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <sstream>

namespace app {

namespace {

constexpr int MAX_WINDOW_SIDE = 8192;

bool ParseSide(std::string_view text, int& out) {
    if (text.empty()) return false;
    const auto* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    // The whole text must be a number in range: "540" passes, "540px" stops early at the p, and
    // "0" and "8193" fall outside 1 to 8192. In the range case out has already been written
    // although the result is false, so callers must not use it then.
    return error == std::errc() && ptr == end && out > 0 && out <= MAX_WINDOW_SIDE;
}

// CLI11 reads an empty string from a validator as acceptance and other text as the error to show;
// the three Check functions follow this.
std::string CheckDate(const std::string& text) {
    engine::WallTime unused;
    if (engine::ParseLocalDate(text, unused)) return {};
    return "expected YYYY-MM-DD or YYYY-MM-DDTHH:MM, got '" + text + "'";
}

bool ParseSeed(const std::string& text, std::uint64_t& out) {
    // from_chars, unlike a stream, refuses "-3" for an unsigned type instead
    // of wrapping it into a huge seed.
    const auto* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    return !text.empty() && error == std::errc() && ptr == end;
}

std::string CheckSeed(const std::string& text) {
    std::uint64_t unused = 0;
    if (ParseSeed(text, unused)) return {};
    return "expected a whole number from 0, got '" + text + "'";
}

std::string CheckSize(const std::string& text) {
    WindowSize unused;
    if (CommandLine::ParseSize(text, unused)) return {};
    return "expected WIDTHxHEIGHT such as 540x960, got '" + text + "'";
}

}  // namespace

bool CommandLine::ParseSize(const std::string& text, WindowSize& out) {
    // The first x splits the text: "540x960" gives "540" and "960", while "540x960x2" fails
    // because "960x2" is not a plain number.
    const auto cross = text.find('x');
    if (cross == std::string::npos) return false;
    // Both sides are parsed into a local, so out keeps its old value unless the whole size is
    // good.
    WindowSize parsed;
    if (!ParseSide(std::string_view(text).substr(0, cross), parsed.width)) return false;
    if (!ParseSide(std::string_view(text).substr(cross + 1), parsed.height)) return false;
    out = parsed;
    return true;
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    CLI::App cli{"Sudoku: the puzzle game. Without options it opens a window and plays."};
    cli.name(argc > 0 ? argv[0] : "sudoku");

    GameOptions options;
    // These stay text until parsing is over; one that is still empty then counts as not given, and
    // the default in GameOptions stands.
    std::string date;
    std::string size;
    std::string seed;

    cli.add_flag("--headless", options.headless, "Run without a window: draw offscreen, fake clock");
    cli.add_option("--data-dir", options.dataDir, "Folder of the saved game, settings and game.log")
        ->type_name("DIR");
    cli.add_option("--date", date, "Local date and time the game starts from; its clock runs on from there")
        ->type_name("YYYY-MM-DD[THH:MM]")
        ->check(CLI::Validator(CheckDate, "DATE", "date"));
    cli.add_option("--seed", seed, "Seed of the game's random source")
        ->type_name("N")
        ->check(CLI::Validator(CheckSeed, "N", "seed"));
    cli.add_option("--size", size, "Window (or offscreen surface) size in pixels, default 540x960")
        ->type_name("WxH")
        ->check(CLI::Validator(CheckSize, "WxH", "size"));
    cli.add_option("--script", options.scriptFile, "File of input steps to play, one a line")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", options.screenshotFile, "PNG file written when the game quits")
        ->type_name("FILE");
    cli.add_flag("--verbose", options.verbose, "Also write the log to the console");

    Result result;
    // CLI11 reports --help as a ParseError too, with exit code 0. That code is kept, and the
    // library's various non-zero codes all become EXIT_BAD_ARGUMENTS.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::ostringstream out;
        std::ostringstream err;
        result.exitCode = cli.exit(error, out, err);
        if (result.exitCode != 0) result.exitCode = EXIT_BAD_ARGUMENTS;
        result.message = out.str() + err.str();
        return result;
    }

    if (!date.empty()) {
        engine::WallTime start;
        // The result can be ignored here, as CheckDate has already accepted this text through the
        // same function.
        engine::ParseLocalDate(date, start);
        options.date = start;
    }
    if (!seed.empty()) {
        std::uint64_t value = 0;
        ParseSeed(seed, value);
        options.seed = value;
    }
    if (!size.empty()) ParseSize(size, options.size);
    result.options = options;
    return result;
}

}  // namespace app
