#include <unistd.h>
#include <CLI/CLI.hpp>
#include <iostream>

#include "generator/Difficulty.h"
#include "generator/GraderStrategy.h"
#include "leveltool/LevelCommands.h"

namespace {
std::optional<int> ParseDifficulty(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const auto d = SudokuBoardCreator::Difficulty::FromName(text);
    if (!d)
        throw CLI::ValidationError("--difficulty", "unknown difficulty '" + text + "' (0 to 5 or a name)");
    return d;
}
}  // namespace

int main(int argc, char** argv) {
    using namespace LevelTool;
    CLI::App app{"Makes, solves, grades and checks the game's Sudoku levels."};
    app.require_subcommand(1);

    std::string difficulties = "Difficulties:\n";
    for (const auto& d : SudokuBoardCreator::Difficulty::All()) difficulties += "  " + d.Describe() + "\n";
    app.footer(difficulties + "Strategies: " + SudokuBoardCreator::GraderStrategy::AllNames());

    GenerateOptions gen;
    std::string genDifficulty, box = "3x3";
    int clues = -1;
    bool quiet = false;
    auto* generate = app.add_subcommand("generate", "make unique, graded puzzles");
    generate->add_option("--box", box, "box shape ROWSxCOLS")->capture_default_str();
    generate->add_option("-n,--count", gen.count, "number of puzzles")->capture_default_str();
    generate->add_option("-d,--difficulty", genDifficulty, "a difficulty preset, 0 to 5 or its name");
    generate->add_option("--clues", clues, "clue target (default: the preset's, else no thinning limit)");
    generate->add_flag("--force", gen.force, "drop puzzles that do not reach exactly the clue target");
    generate->add_option("--require", gen.require, "strategies of which at least one must be used")
        ->delimiter(',');
    generate->add_option("--reject", gen.reject, "strategies a puzzle must not need")->delimiter(',');
    generate->add_option("-s,--seed", gen.seed, "base seed: puzzle i uses seed+i (0: random)")
        ->capture_default_str();
    generate->add_option("-j,--threads", gen.threads, "worker threads (0: every core)")
        ->capture_default_str();
    generate->add_option("--restart-timeout", gen.restartTimeout, "seconds before a stuck filling restarts")
        ->capture_default_str();
    generate->add_option("-o,--out", gen.outDir,
                         "folder for level files 1, 2, ... (default: lines on stdout)");
    generate->add_option("--first", gen.firstNumber, "number of the first level file")->capture_default_str();
    generate->add_flag("-q,--quiet", quiet, "no progress bar");
    generate->add_flag("-v,--verbose", gen.verbose, "log every step of the generator on stderr");

    std::vector<std::string> solvePaths, gradePaths, checkPaths;
    auto* solve = app.add_subcommand("solve", "print each puzzle's solution");
    solve->add_option("inputs", solvePaths,
                      "files of 81-character lines or level files/folders (default: stdin)");
    auto* grade = app.add_subcommand("grade", "print the grader's totals for each puzzle");
    grade->add_option("inputs", gradePaths,
                      "files of 81-character lines or level files/folders (default: stdin)");
    std::string checkDifficulty;
    auto* check = app.add_subcommand("check", "validate level files");
    check->add_option("inputs", checkPaths, "level files or folders")->required();
    check->add_option("-d,--difficulty", checkDifficulty,
                      "also require the strategy rules of this difficulty");

    try {
        app.parse(argc, argv);
        if (*generate) {
            if (const auto x = box.find('x'); x != std::string::npos) {
                gen.boxRows = std::stoi(box.substr(0, x));
                gen.boxCols = std::stoi(box.substr(x + 1));
            } else {
                throw CLI::ValidationError("--box", "expected ROWSxCOLS, for example 3x3");
            }
            gen.difficulty = ParseDifficulty(genDifficulty);
            if (clues >= 0) gen.clues = clues;
            gen.progress = !quiet && isatty(STDERR_FILENO) && gen.count > 1;
            return LevelCommands::Generate(gen, std::cout, std::cerr);
        }
        if (*solve) return LevelCommands::Solve(solvePaths, std::cin, std::cout, std::cerr);
        if (*grade) return LevelCommands::Grade(gradePaths, std::cin, std::cout, std::cerr);
        CheckOptions checkOptions;
        checkOptions.difficulty = ParseDifficulty(checkDifficulty);
        return LevelCommands::Check(checkPaths, checkOptions, std::cin, std::cout, std::cerr);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 2;
    }
}
