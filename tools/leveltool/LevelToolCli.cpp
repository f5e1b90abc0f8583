/*
 * Reads the command line, fills the option structs and passes control to one LevelCommands
 * function, whose exit code it returns. CLI11 stores plain values straight into local variables
 * during the parse; the difficulty and box texts are converted afterwards. Errors from the parse
 * and from the conversions are thrown, and meet in the catch blocks at the end, which print them
 * and return 2.
 */
#include "leveltool/LevelToolCli.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <optional>

#include "generator/Difficulty.h"
#include "generator/GraderStrategy.h"
#include "leveltool/LevelCommands.h"

namespace LevelTool {

namespace {

// A bad argument, with the message the user sees after "error: ".
struct BadArgument {
    std::string message;
};

std::optional<int> ParseDifficulty(const std::string& text) {
    // An empty text means the option was not given, so nothing is returned and no error is raised.
    if (text.empty()) return std::nullopt;
    const auto d = SudokuBoardCreator::Difficulty::FromName(text);
    if (!d) throw BadArgument{"--difficulty '" + text + "': expected 0 to 5 or a difficulty's name"};
    return d;
}

// Accepts the text just when all of it is one number that fits an int, so "3 " and "3a" fail.
bool WholeNumber(std::string_view text, int& value) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// "3x3", and nothing else: "3x", "x3" and "3x3x3" are refused.
void ParseBox(const std::string& text, GenerateOptions& gen) {
    const auto x = text.find('x');
    // The test for a second 'x' comes first; "3x" and "x3" then fail because one half is empty.
    // The numbers go straight into `gen`, and a throw may leave one of them changed, but the
    // command is not run then. Whether the shape is allowed is decided later, in Generate.
    if (x == std::string::npos || text.find('x', x + 1) != std::string::npos ||
        !WholeNumber(std::string_view(text).substr(0, x), gen.boxRows) ||
        !WholeNumber(std::string_view(text).substr(x + 1), gen.boxCols))
        throw BadArgument{"--box '" + text + "': expected ROWSxCOLS, two whole numbers such as 3x3"};
}

}  // namespace

int LevelToolCli::Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                      std::ostream& err, bool progressAllowed) {
    CLI::App app{"Makes, solves, grades and checks the game's Sudoku levels."};
    // Exactly one command must be named. The code after the parse relies on this.
    app.require_subcommand(1);
    std::string difficulties = "Difficulties (rungs of the technique ladder):\n";
    for (const auto& d : SudokuBoardCreator::Difficulty::All()) difficulties += "  " + d.Describe() + "\n";
    app.footer(difficulties +
               "Strategies of --require and --reject: " + SudokuBoardCreator::GraderStrategy::AllNames());

    // The options below keep references to these variables, so they must live until the parse is
    // over. Their starting values are also the defaults that the help shows.
    GenerateOptions gen;
    std::string genDifficulty, box = "3x3";
    // Optional, so that Generate can tell a missing --clues from a given number.
    std::optional<int> clues;
    bool quiet = false;
    auto* generate = app.add_subcommand("generate", "make unique puzzles of a difficulty");
    generate->add_option("--box", box, "box shape ROWSxCOLS")->capture_default_str();
    generate->add_option("-n,--count", gen.count, "number of puzzles")->capture_default_str();
    generate->add_option("-d,--difficulty", genDifficulty, "a difficulty, 0 to 5 or its name");
    generate->add_option("--clues", clues, "clue target (default: the difficulty's, else no thinning limit)");
    generate->add_flag("--force", gen.force, "drop puzzles that do not reach exactly the clue target");
    // With the delimiter, "a,b" is read as two names; repeating the option adds further ones.
    generate->add_option("--require", gen.require, "strategies of which at least one must be used")
        ->delimiter(',');
    generate->add_option("--reject", gen.reject, "strategies a puzzle must not need")->delimiter(',');
    generate->add_option("-s,--seed", gen.seed, "base seed: puzzle i uses seed+i (0: random)")
        ->capture_default_str();
    generate->add_option("-j,--threads", gen.threads, "worker threads (0: every core)")
        ->capture_default_str();
    generate
        ->add_option("--restart-timeout", gen.restartTimeout,
                     "seconds before a stuck filling starts over; also the limit of each search")
        ->capture_default_str();
    generate
        ->add_option("--max-attempts", gen.maxAttempts, "filled grids tried for one puzzle before giving up")
        ->capture_default_str();
    generate->add_option("-o,--out", gen.outDir,
                         "folder for level files 1, 2, ... (default: lines on stdout)");
    generate->add_option("--first", gen.firstNumber, "number of the first level file")->capture_default_str();
    generate->add_flag("-q,--quiet", quiet, "no progress bar");
    generate->add_flag("-v,--verbose", gen.verbose, "log every step of the generator on stderr");

    // A list left empty stands for standard input in solve, grade and explain.
    std::vector<std::string> solvePaths, gradePaths, checkPaths;
    auto* solve = app.add_subcommand("solve", "print each puzzle's solution, one line for each");
    solve->add_option("inputs", solvePaths, "files of grid lines or level files/folders (default: stdin)");
    auto* grade = app.add_subcommand("grade", "print the ladder's rating and the grader's totals");
    grade->add_option("inputs", gradePaths, "files of grid lines or level files/folders (default: stdin)");
    std::vector<std::string> explainPaths;
    ExplainOptions explainOptions;
    auto* explain = app.add_subcommand("explain", "print the explained steps that solve each puzzle, one a line");
    explain->add_option("inputs", explainPaths, "files of grid lines or level files/folders (default: stdin)");
    explain->add_option("--position", explainOptions.position,
                        "a grid line of the numbers placed so far (wrong ones too) to start from");
    std::string checkDifficulty;
    auto* check = app.add_subcommand("check", "validate level files");
    // Unlike the other commands, check does not fall back to standard input.
    check->add_option("inputs", checkPaths, "level files or folders")->required();
    check->add_option("-d,--difficulty", checkDifficulty, "also require this difficulty's rung");

    try {
        // CLI11 reads the arguments back to front.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
        // A subcommand converts to true when it was named on the command line.
        if (*generate) {
            ParseBox(box, gen);
            gen.difficulty = ParseDifficulty(genDifficulty);
            gen.clues = clues;
            // The bar needs the caller's permission as well as the lack of --quiet, and is left
            // out for a single puzzle, where it could show no progress in between.
            gen.progress = !quiet && progressAllowed && gen.count > 1;
            return LevelCommands::Generate(gen, out, err);
        }
        if (*solve) return LevelCommands::Solve(solvePaths, in, out, err);
        if (*grade) return LevelCommands::Grade(gradePaths, in, out, err);
        if (*explain) return LevelCommands::Explain(explainPaths, explainOptions, in, out, err);
        // One command is certain to be named and the other four have returned, so this must be
        // check.
        CheckOptions checkOptions;
        checkOptions.difficulty = ParseDifficulty(checkDifficulty);
        return LevelCommands::Check(checkPaths, checkOptions, in, out, err);
    } catch (const CLI::CallForHelp&) {
        // The help of the named command is shown if there is one, so "generate --help" lists the
        // options of generate, and a bare --help the whole tool.
        const auto chosen = app.get_subcommands();
        out << (chosen.empty() ? app.help() : chosen.front()->help());
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        out << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "error: " << e.what() << " (see --help)\n";
        return 2;
    } catch (const BadArgument& e) {
        err << "error: " << e.message << "\n";
        return 2;
    }
}

}  // namespace LevelTool
