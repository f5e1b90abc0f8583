#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace LevelTool {

// The level tool's command line: parses the arguments, refuses a bad one with a single
// "error: ..." line and exit code 2, and runs the command. main() is this and nothing
// else, so the tests drive the same parsing a user meets.
class LevelToolCli {
public:
    // `args` without the program name. `progressAllowed`: standard error is a terminal.
    static int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err, bool progressAllowed);
};

}  // namespace LevelTool
