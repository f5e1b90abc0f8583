#pragma once
// The game's command line. Parsing never exits the process itself: main()
// decides, so the same code runs under tests.
#include <optional>
#include <string>

#include "app/GameOptions.h"

namespace app {

class CommandLine {
public:
    struct Result {
        std::optional<GameOptions> options;  // set when the game should start
        int exitCode = 0;                    // otherwise: 0 after --help, non-zero on bad arguments
        std::string message;                 // text for stdout (help) or stderr (error)
    };

    static Result Parse(int argc, const char* const* argv);

    // "540x960"; false on anything else or sizes outside what a window can be.
    static bool ParseSize(const std::string& text, WindowSize& out);

    static constexpr int EXIT_BAD_ARGUMENTS = 2;
};

}  // namespace app
