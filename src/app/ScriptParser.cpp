/*
 * Turns script text into a list of checked steps, or into the first error with its line number.
 * Parse cuts the text at newlines and hands the lines to ParseLine, which looks up the first word
 * in the Steps table and lets ReadArguments check the rest and fill the ScriptStep. Problems
 * travel as text, with an empty string meaning success, and ParseLine adds the step word and its
 * usage. Ranges are settled here, so the code that runs a step can index its numbers without
 * checking them again.
 */
#include "app/ScriptParser.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

#include "play/GameModeName.h"

namespace app {

namespace {

// Bounds cell rows and columns (0 to 8) as well as digits (1 to 9). The error texts below spell
// these limits out by hand and have to change with it.
constexpr int BOARD_SIDE = 9;
// Caps both the `frames` count and the number of `monkey` steps.
constexpr int MAX_FRAMES_STEP = 1000000;
// A day of game time is millions of frames already; more is a slip of a digit.
constexpr float MAX_WAIT_SECONDS = 86400.0f;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// What the table knows about a step word; usage is appended to the error when the arguments are
// bad.
struct StepSpec {
    ScriptStepKind kind;
    const char* usage;
};

// Built on the first call and shared afterwards. std::less<> lets ParseLine search with a
// string_view without making a std::string. A new step needs a row here and a case in
// ReadArguments, or it ends as "unsupported step".
const std::map<std::string, StepSpec, std::less<>>& Steps() {
    static const std::map<std::string, StepSpec, std::less<>> steps{
        {"tap", {ScriptStepKind::Tap, "tap PATH"}},
        {"tap-at", {ScriptStepKind::TapAt, "tap-at X Y"}},
        {"cell", {ScriptStepKind::Cell, "cell ROW COLUMN"}},
        {"digit", {ScriptStepKind::Digit, "digit D"}},
        {"hold", {ScriptStepKind::Hold, "hold D SECONDS [FILE]"}},
        {"play", {ScriptStepKind::Play, "play MODE [DIFFICULTY]"}},
        {"objects", {ScriptStepKind::Objects, "objects"}},
        {"back", {ScriptStepKind::Back, "back"}},
        {"wait", {ScriptStepKind::Wait, "wait SECONDS"}},
        {"frames", {ScriptStepKind::Frames, "frames N"}},
        {"pause", {ScriptStepKind::Pause, "pause"}},
        {"resume", {ScriptStepKind::Resume, "resume"}},
        {"screenshot", {ScriptStepKind::Screenshot, "screenshot FILE"}},
        {"state", {ScriptStepKind::State, "state"}},
        {"quit", {ScriptStepKind::Quit, "quit"}},
        {"type", {ScriptStepKind::Type, "type TEXT"}},
        {"key", {ScriptStepKind::Key, "key backspace|delete|left|right|home|end|enter"}},
        {"ads", {ScriptStepKind::Ads, "ads fill|nofill|fail|offline"}},
        {"kill", {ScriptStepKind::Kill, "kill"}},
        {"monkey", {ScriptStepKind::Monkey, "monkey STEPS [SEED]"}},
    };
    return steps;
}

// Strips the carriage return too, because Parse cuts only at '\n' and a file with Windows line
// ends leaves one on each line. The result is a view into the input, which has to outlive it.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A run of blanks counts as one separator, so "3   4" gives two words and no empty one. The words
// are views into the text, not copies.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        auto end = text.find_first_of(" \t", start);
        if (end == std::string_view::npos) end = text.size();
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// The whole word has to be a number: "12x" stops at the x and fails, as do an empty word, "+5" and
// a value too large for int. After a failure `out` may still have been written, as "12x" leaves 12
// in it.
bool ToInt(std::string_view word, int& out) {
    const auto* end = word.data() + word.size();
    auto [ptr, error] = std::from_chars(word.data(), end, out);
    return error == std::errc() && ptr == end;
}

bool ToFloat(std::string_view word, float& out) {
#if defined(__cpp_lib_to_chars)
    const auto* end = word.data() + word.size();
    auto [ptr, error] = std::from_chars(word.data(), end, out);
    // from_chars accepts "inf" and "nan", which would slip past the range checks of the callers,
    // so only finite values pass.
    return error == std::errc() && ptr == end && std::isfinite(out);
#else
    // A standard library without from_chars for floats (the web build's):
    // strtof on the word, refusing first what from_chars refuses and strtof takes.
    if (word.empty() || word.front() == '+' || std::isspace(static_cast<unsigned char>(word.front())))
        return false;
    // strtof needs a terminating zero, which a view into the middle of a line does not have.
    const std::string copy(word);
    char* stop = nullptr;
    out = std::strtof(copy.c_str(), &stop);
    // Stopping short of the end means trailing junk. An overflow comes back as infinity and is
    // refused by the same finite check.
    return stop == copy.c_str() + copy.size() && std::isfinite(out);
#endif
}

std::string Quoted(std::string_view word) {
    return "'" + std::string(word) + "'";
}

// Fills the step's arguments; returns an error text, empty when they are good.
std::string ReadArguments(ScriptStep& step, std::string_view rest,
                          const std::vector<std::string_view>& args) {
    auto needs = [&](std::size_t count) { return args.size() == count; };
    switch (step.kind) {
        case ScriptStepKind::Tap:
        case ScriptStepKind::Screenshot:
            // Everything after the step word, so names and files may hold blanks.
            if (rest.empty()) return "missing argument";
            step.text = std::string(rest);
            return {};
        case ScriptStepKind::TapAt:
            if (!needs(2)) return "expects two numbers";
            if (!ToFloat(args[0], step.x) || !ToFloat(args[1], step.y))
                return "expects two numbers, got " + std::string(rest);
            return {};
        case ScriptStepKind::Cell: {
            int row = 0, column = 0;
            // The count is tested first, so args is not indexed beyond its size when words are
            // missing.
            if (!needs(2) || !ToInt(args[0], row) || !ToInt(args[1], column))
                return "expects a row and a column from 0 to 8";
            if (row < 0 || row >= BOARD_SIDE || column < 0 || column >= BOARD_SIDE)
                return "row and column go from 0 to 8, got " + std::string(rest);
            // The order matters: the runner reads the row from numbers[0] and the column from
            // numbers[1].
            step.numbers = {row, column};
            return {};
        }
        case ScriptStepKind::Digit: {
            int digit = 0;
            if (!needs(1) || !ToInt(args[0], digit) || digit < 1 || digit > BOARD_SIDE)
                return "expects a digit from 1 to 9";
            step.numbers = {digit};
            return {};
        }
        case ScriptStepKind::Hold: {
            int digit = 0;
            // Two or three words get through, which also makes args[1] safe to read below.
            if ((!needs(2) && !needs(3)) || !ToInt(args[0], digit) || digit < 1 || digit > BOARD_SIDE)
                return "expects a digit from 1 to 9 and a number of seconds";
            if (!ToFloat(args[1], step.seconds) || step.seconds < 0.0f)
                return "expects a number of seconds, 0 or more, got " + Quoted(args[1]);
            step.numbers = {digit};
            // The file name here is a single word, unlike in `screenshot`: "hold 5 1 my shot.png"
            // has four words and is refused by the count.
            if (needs(3)) step.text = std::string(args[2]);
            return {};
        }
        case ScriptStepKind::Play: {
            if (args.empty() || args.size() > 2) return "expects a mode and an optional difficulty";
            const auto& modes = ScriptParser::ModeNames();
            if (std::find(modes.begin(), modes.end(), args[0]) == modes.end())
                return "unknown mode " + Quoted(args[0]);
            step.text = std::string(args[0]);
            // An omitted difficulty means 0. Only negative values are refused; no upper limit is
            // checked here.
            int difficulty = 0;
            if (args.size() == 2 && (!ToInt(args[1], difficulty) || difficulty < 0))
                return "difficulty must be a whole number from 0, got " + Quoted(args[1]);
            step.numbers = {difficulty};
            return {};
        }
        case ScriptStepKind::Wait:
            if (!needs(1) || !ToFloat(args[0], step.seconds) || step.seconds < 0.0f)
                return "expects a number of seconds, 0 or more";
            // Tested apart from the syntax so that a well-formed but too long wait, such as 90000,
            // gets a message naming the limit.
            if (step.seconds > MAX_WAIT_SECONDS)
                return "at most 86400 seconds (a day of game time) in one step, got " + std::string(args[0]);
            return {};
        case ScriptStepKind::Frames: {
            int frames = 0;
            if (!needs(1) || !ToInt(args[0], frames) || frames < 0 || frames > MAX_FRAMES_STEP)
                return "expects a number of frames from 0 to " + std::to_string(MAX_FRAMES_STEP);
            step.numbers = {frames};
            return {};
        }
        case ScriptStepKind::Type:
            if (rest.empty()) return "expects the text to type";
            step.text = std::string(rest);
            return {};
        case ScriptStepKind::Key: {
            static const std::vector<std::string_view> keys = {"backspace", "delete", "left", "right",
                                                               "home",      "end",    "enter"};
            if (!needs(1) || std::find(keys.begin(), keys.end(), args[0]) == keys.end())
                return "expects one of backspace, delete, left, right, home, end, enter";
            step.text = std::string(args[0]);
            return {};
        }
        case ScriptStepKind::Ads: {
            static const std::vector<std::string_view> fills = {"fill", "nofill", "fail", "offline"};
            if (!needs(1) || std::find(fills.begin(), fills.end(), args[0]) == fills.end())
                return "expects one of fill, nofill, fail, offline";
            step.text = std::string(args[0]);
            return {};
        }
        case ScriptStepKind::Monkey: {
            int count = 0;
            int seed = 1;
            // The seed stays 1 when it is left out, so "monkey 500" and "monkey 500 1" become the
            // same step. Negative seeds are refused because the runner casts the value to
            // unsigned.
            if (args.empty() || args.size() > 2 || !ToInt(args[0], count) || count < 0 ||
                count > MAX_FRAMES_STEP || (args.size() == 2 && (!ToInt(args[1], seed) || seed < 0)))
                return "expects a number of steps from 0 to " + std::to_string(MAX_FRAMES_STEP) +
                       " and an optional seed from 0";
            step.numbers = {count, seed};
            return {};
        }
        case ScriptStepKind::Objects:
        case ScriptStepKind::Back:
        case ScriptStepKind::Pause:
        case ScriptStepKind::Resume:
        case ScriptStepKind::State:
        case ScriptStepKind::Quit:
        case ScriptStepKind::Kill:
            // Extra words are an error rather than ignored, so "pause 5" fails instead of passing
            // for a timed pause.
            if (!args.empty()) return "takes no argument";
            return {};
    }
    // Reached only by a kind that has no case above.
    return "unsupported step";
}

}  // namespace

// Takes the spellings from GameModeNameText instead of repeating them, and builds the list once. A
// mode missing from this list is refused by `play` as unknown.
const std::vector<std::string>& ScriptParser::ModeNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (auto mode : {GameModeName::Normal, GameModeName::Daily, GameModeName::Journey,
                          GameModeName::Battle, GameModeName::Explore})
            list.emplace_back(GameModeNameText(mode));
        return list;
    }();
    return names;
}

// Has three outcomes: a step, nothing with an empty error (a blank or comment line), or nothing
// with an error text. The caller has to look at the error to tell the last two apart.
std::optional<ScriptStep> ScriptParser::ParseLine(std::string_view line, int lineNumber, std::string& error) {
    const auto content = Trim(line);
    error.clear();
    // '#' opens a comment only as the first character after the blanks. In "wait 1 # short" it is
    // just another word, and the line fails on its argument count.
    if (content.empty() || content.front() == '#') return std::nullopt;

    // Without a blank the search gives npos, the largest value, so min picks the length: "quit"
    // yields 4 and an empty rest. Passing npos on to substr would throw.
    const auto wordEnd = std::min(content.find_first_of(" \t"), content.size());
    const auto word = content.substr(0, wordEnd);
    const auto rest = Trim(content.substr(wordEnd));

    const auto found = Steps().find(word);
    if (found == Steps().end()) {
        error = "unknown step " + Quoted(word);
        return std::nullopt;
    }
    ScriptStep step;
    step.kind = found->second.kind;
    step.line = lineNumber;
    // The arguments go in both as one text and as words: paths and typed text keep their inner
    // blanks, while numbers need the split.
    const auto problem = ReadArguments(step, rest, Words(rest));
    if (!problem.empty()) {
        error = std::string(word) + ": " + problem + " (usage: " + found->second.usage + ")";
        return std::nullopt;
    }
    return step;
}

// Lines are counted from 1, with blank and comment lines included, so an error number matches what
// an editor shows.
ScriptParser::Result ScriptParser::Parse(std::string_view text) {
    Result result;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    int lineNumber = 0;
    std::size_t at = 0;
    // Position equal to the size is still a line: "a\n" gives "a", then an empty line at 2, then
    // the position becomes 3 and the loop ends. An empty text is one blank line and yields no
    // steps and no error.
    while (at <= text.size()) {
        auto end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        ++lineNumber;
        std::string error;
        auto step = ParseLine(text.substr(at, end - at), lineNumber, error);
        if (!error.empty()) {
            // Steps read before the bad line are dropped, so a caller cannot run half a script.
            result.steps.clear();
            result.error = Error{lineNumber, error};
            return result;
        }
        if (step) result.steps.push_back(std::move(*step));
        at = end + 1;
    }
    return result;
}

}  // namespace app
