/*
 * Sends each log line to the console, a file and the registered sinks, all held in one shared
 * state. Write strips the colour markup for the file and the sinks, and turns it into terminal
 * escapes for the console. Both conversions use the same scanner, which reports text runs and tags
 * in line order, so they agree on what counts as a tag. Console and file output happen under the
 * lock, sink calls after it is released.
 */
#include "engine/core/Logger.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {

namespace {

// The generator's worker thread logs too; one lock keeps lines whole.
struct LoggerState {
    // Guards every field here except enabled, which is atomic so that Write can turn a line away
    // without locking.
    std::mutex mutex;
    std::atomic<bool> enabled{true};
    bool console = false;
    std::ofstream file;
    std::map<int, Logger::Sink> sinks;
    int nextSink = 1;
};

LoggerState& State() {
    // Allocated once on first use and never deleted.
    static LoggerState* state = new LoggerState();  // outlives every static that logs on exit
    return *state;
}

struct Rgb {
    int r, g, b;
};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // ParseColor relies on -1 to reject a bad digit before it does any arithmetic.
    return -1;
}

// The names rich-text markup usually accepts besides hex.
std::optional<Rgb> NamedColor(std::string_view name) {
    static const std::pair<std::string_view, Rgb> names[] = {
        {"aqua", {0, 255, 255}},        {"black", {0, 0, 0}},      {"blue", {0, 0, 255}},
        {"brown", {165, 42, 42}},       {"cyan", {0, 255, 255}},   {"darkblue", {0, 0, 160}},
        {"fuchsia", {255, 0, 255}},     {"green", {0, 128, 0}},    {"grey", {128, 128, 128}},
        {"lightblue", {173, 216, 230}}, {"lime", {0, 255, 0}},     {"magenta", {255, 0, 255}},
        {"maroon", {128, 0, 0}},        {"navy", {0, 0, 128}},     {"olive", {128, 128, 0}},
        {"orange", {255, 165, 0}},      {"purple", {128, 0, 128}}, {"red", {255, 0, 0}},
        {"silver", {192, 192, 192}},    {"teal", {0, 128, 128}},   {"white", {255, 255, 255}},
        {"yellow", {255, 255, 0}},
    };
    // The match is exact and case-sensitive: "red" is found, "Red" is not, and a tag with an
    // unknown name stays in the line as text.
    for (const auto& [key, value] : names)
        if (key == name) return value;
    return std::nullopt;
}

std::optional<Rgb> ParseColor(std::string_view value) {
    // Quotes are removed only as a pair; a single one stays and makes the value fail to parse.
    if (!value.empty() && value.front() == '"' && value.size() >= 2 && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') {
        const std::string_view digits = value.substr(1);
        // With eight digits the last two must be valid hex but are then dropped: #FF8000CC gives
        // 255, 128, 0.
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        for (char c : digits)
            if (Hex(c) < 0) return std::nullopt;
        return Rgb{Hex(digits[0]) * 16 + Hex(digits[1]), Hex(digits[2]) * 16 + Hex(digits[3]),
                   Hex(digits[4]) * 16 + Hex(digits[5])};
    }
    return NamedColor(value);
}

constexpr std::string_view OPEN = "<color=";
constexpr std::string_view CLOSE = "</color>";

// Walks the line and reports text runs and well-formed colour tags; anything
// that is not a well-formed tag is plain text.
template <class OnText, class OnOpen, class OnClose>
void Scan(std::string_view line, OnText&& onText, OnOpen&& onOpen, OnClose&& onClose) {
    std::size_t pos = 0;
    // Start of the text not yet reported; it moves only when a tag is accepted, so a rejected '<'
    // stays part of the run.
    std::size_t textStart = 0;
    while (pos < line.size()) {
        if (line[pos] != '<') {
            ++pos;
            continue;
        }
        const std::string_view rest = line.substr(pos);
        // A close tag is taken out even when no open tag came before it, so
        // "<color=foo>hi</color>" becomes "<color=foo>hi".
        if (rest.substr(0, CLOSE.size()) == CLOSE) {
            // The text before the tag goes out first, which keeps the callbacks in line order; the
            // run may be empty.
            onText(line.substr(textStart, pos - textStart));
            onClose();
            pos += CLOSE.size();
            textStart = pos;
            continue;
        }
        if (rest.substr(0, OPEN.size()) == OPEN) {
            const std::size_t end = rest.find('>');
            if (end != std::string_view::npos) {
                if (auto color = ParseColor(rest.substr(OPEN.size(), end - OPEN.size()))) {
                    onText(line.substr(textStart, pos - textStart));
                    onOpen(*color);
                    // The index counts from the '<', not from the start of the line: in
                    // "<color=red>" the '>' is at 10, so the scan moves on by 11.
                    pos += end + 1;
                    textStart = pos;
                    continue;
                }
            }
        }
        ++pos;
    }
    // Reports the tail, or the whole line if it held no tag; when a tag ends the line this is an
    // empty run.
    onText(line.substr(textStart));
}

std::string Ansi(const Rgb& color) {
    // A 24-bit foreground colour: red gives the parameters 38;2;255;0;0.
    return "\x1b[38;2;" + std::to_string(color.r) + ";" + std::to_string(color.g) + ";" +
           std::to_string(color.b) + "m";
}

constexpr std::string_view RESET = "\x1b[0m";

}  // namespace

std::string Logger::StripMarkup(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    Scan(
        line, [&](std::string_view text) { out += text; }, [](const Rgb&) {}, [] {});
    return out;
}

std::string Logger::MarkupToAnsi(std::string_view line) {
    std::string out;
    out.reserve(line.size() + 16);
    std::vector<Rgb> stack;  // nested colours: a close goes back to the outer one
    Scan(
        line, [&](std::string_view text) { out += text; },
        [&](const Rgb& color) {
            stack.push_back(color);
            out += Ansi(color);
        },
        [&] {
            if (!stack.empty()) stack.pop_back();
            // The reset drops every colour at once, so the outer one has to be sent again: after a
            // blue part inside a red one, red is restored here. An unmatched close sends just the
            // reset.
            out += RESET;
            if (!stack.empty()) out += Ansi(stack.back());
        });
    // An unclosed tag would otherwise colour whatever the terminal prints next.
    if (!stack.empty()) out += RESET;
    return out;
}

void Logger::Write(LogLevel level, std::string_view line) {
    LoggerState& state = State();
    if (!state.enabled.load(std::memory_order_relaxed)) return;
    // Done before locking, since it touches no shared state.
    const std::string plain = StripMarkup(line);
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(state.mutex);
        if (state.console) {
            const std::string coloured = MarkupToAnsi(line);
            // Warnings and errors go to stderr, so redirecting stdout leaves them visible.
            std::FILE* stream = level == LogLevel::Info ? stdout : stderr;
            const char* prefix = level == LogLevel::Error     ? "\x1b[31m[error]\x1b[0m "
                                 : level == LogLevel::Warning ? "\x1b[33m[warning]\x1b[0m "
                                                              : "";
            std::fprintf(stream, "%s%s\n", prefix, coloured.c_str());
            std::fflush(stream);
        }
        if (state.file.is_open()) {
            const char* prefix = level == LogLevel::Error     ? "[error] "
                                 : level == LogLevel::Warning ? "[warning] "
                                                              : "";
            state.file << prefix << plain << '\n';
            state.file.flush();  // a crash must not eat the lines before it
        }
        sinks.reserve(state.sinks.size());
        // Copied in id order, which is the order of registration. A sink removed after this point
        // can still receive the current line.
        for (const auto& [id, sink] : state.sinks) sinks.push_back(sink);
    }
    // Outside the lock: a sink may log or remove itself.
    for (const auto& sink : sinks)
        if (sink) sink(level, plain);
}

void Logger::SetEnabled(bool value) {
    // Relaxed order is enough because the flag publishes no other data; a Write already past its
    // check still finishes its line.
    State().enabled.store(value, std::memory_order_relaxed);
}

bool Logger::Enabled() {
    return State().enabled.load(std::memory_order_relaxed);
}

void Logger::SetConsole(bool value) {
    std::lock_guard lock(State().mutex);
    State().console = value;
}

void Logger::SetFile(const std::string& path) {
    LoggerState& state = State();
    std::lock_guard lock(state.mutex);
    // The old file is closed before the path is looked at, so a failed open leaves no log file in
    // use. Append mode keeps what the new file already holds.
    if (state.file.is_open()) state.file.close();
    if (path.empty()) return;
    state.file.open(path, std::ios::app);
    // Printed directly, because Write would try to take the mutex this function already holds.
    if (!state.file.is_open()) std::fprintf(stderr, "[Logger] Cannot open the log file %s\n", path.c_str());
}

int Logger::AddSink(Sink sink) {
    LoggerState& state = State();
    std::lock_guard lock(state.mutex);
    // Ids count up from 1 and are not handed out again after a removal, so an old id cannot remove
    // a newer sink.
    const int id = state.nextSink++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Logger::RemoveSink(int id) {
    LoggerState& state = State();
    std::lock_guard lock(state.mutex);
    // An unknown or already removed id erases nothing.
    state.sinks.erase(id);
}

}  // namespace engine
