#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace LevelTool {

struct GenerateOptions {
    int boxRows = 3;
    int boxCols = 3;
    int count = 1;
    std::optional<int> difficulty;  // a preset; the options below override it
    std::optional<int> clues;
    bool force = false;
    std::vector<std::string> require;
    std::vector<std::string> reject;
    long long seed = 0;  // 0: a random base seed; puzzle i uses base + i either way
    int threads = 0;     // 0: every core
    float restartTimeout = 2.0f;
    int maxAttempts = 1000;  // filled grids for one puzzle before the run gives up
    std::string outDir;      // level files 1, 2, ...; empty: one 81-character line per puzzle
    int firstNumber = 1;
    bool progress = false;
    bool verbose = false;
};

struct ExplainOptions {
    // A grid line of numbers over the puzzle's clues (0 or . for empty): the position to
    // explain from. Empty: from the clues.
    std::string position;
};

struct CheckOptions {
    std::optional<int> difficulty;  // also grade each file against this difficulty's rules
};

// The level tool's commands. Each returns the process exit code: 0 when every puzzle was
// handled, 1 when some input was bad, 2 for bad options.
class LevelCommands {
public:
    static int Generate(const GenerateOptions& options, std::ostream& out, std::ostream& err);
    static int Solve(const std::vector<std::string>& paths, std::istream& in, std::ostream& out,
                     std::ostream& err);
    static int Grade(const std::vector<std::string>& paths, std::istream& in, std::ostream& out,
                     std::ostream& err);
    // The steps that solve each puzzle from a position, one line each (StepLine), then
    // "solved in N steps" or "stuck after N steps".
    static int Explain(const std::vector<std::string>& paths, const ExplainOptions& options, std::istream& in,
                       std::ostream& out, std::ostream& err);
    static int Check(const std::vector<std::string>& paths, const CheckOptions& options, std::istream& in,
                     std::ostream& out, std::ostream& err);
};

}  // namespace LevelTool
