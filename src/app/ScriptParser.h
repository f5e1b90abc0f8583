#pragma once
// Turns the text of an input script into steps. The whole script is checked
// before the game starts, so a typo on line 40 does not cost a long run.
//
//   # comments and blank lines are skipped
//   tap menu/settings_button
//   wait 0.5
//   state
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptStep.h"

namespace app {

class ScriptParser {
public:
    struct Error {
        int line = 0;
        std::string message;
    };
    struct Result {
        std::vector<ScriptStep> steps;
        std::optional<Error> error;  // the first bad line; steps is empty then
    };

    static Result Parse(std::string_view text);
    static std::optional<ScriptStep> ParseLine(std::string_view line, int lineNumber, std::string& error);

    // The play modes a `play` step accepts, by their names in the game.
    static const std::vector<std::string>& ModeNames();
};

}  // namespace app
