#pragma once
// One logger for the whole game. A line is a header followed by the texts of
// the arguments without separators. Lines may carry the game's colour markup
// "<color=#RRGGBBAA>text</color>": the console shows it in colour, the log
// file keeps the plain text.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Logger {
public:
    using Sink = std::function<void(LogLevel, std::string_view plainLine)>;

    template <class... Args>
    static void Info(const Args&... args) { Write(LogLevel::Info, Concat(args...)); }
    template <class... Args>
    static void Warning(const Args&... args) { Write(LogLevel::Warning, Concat(args...)); }
    template <class... Args>
    static void Error(const Args&... args) { Write(LogLevel::Error, Concat(args...)); }

    static void Write(LogLevel level, std::string_view line);

    // The whole log can be switched off (a setting of the frame-rate component).
    static void SetEnabled(bool value);
    static bool Enabled();
    // Console output in colour (off by default; the game's --verbose turns it on).
    static void SetConsole(bool value);
    // Appends plain lines to this file ("" closes it).
    static void SetFile(const std::string& path);
    // Extra receivers, used by tests to read what was logged. Returns an id.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    static std::string StripMarkup(std::string_view line);
    static std::string MarkupToAnsi(std::string_view line);

    template <class... Args>
    static std::string Concat(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        return out.str();
    }
};

}  // namespace engine
