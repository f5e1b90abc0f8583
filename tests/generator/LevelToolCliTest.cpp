/*
 * Runs the level tool's command line inside the test process, with strings in place of the
 * standard streams, and checks exit codes, messages and output. A table of faulty calls fixes what
 * each one reports. The round trips then feed the lines that generate prints back into solve and
 * grade, and the files it writes into check, so the commands have to agree on the format. Fixed
 * seeds let runs be compared, including runs with different numbers of threads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "generator/Difficulty.h"
#include "leveltool/LevelCommands.h"
#include "leveltool/LevelFormat.h"
#include "leveltool/LevelToolCli.h"
#include "leveltool/PuzzleSolver.h"

using namespace LevelTool;
namespace fs = std::filesystem;

namespace {

// What one run of the tool leaves behind: its exit code and both streams, kept apart so that a
// test can tell results from messages.
struct Outcome {
    int code = 0;
    std::string out, err;
};

Outcome Cli(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    Outcome run;
    run.code = LevelToolCli::Run(args, in, out, err, false);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// Counts line breaks, so a last line without one is not counted. Tests that expect n lines
// therefore also require the output to end with a break.
std::size_t Lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A valid grid, every cell a clue: "1,3,3,t0,t1,...".
std::string LevelLineOfAGrid() {
    // Values are zero based and shift by 3 per row and by 1 per band: cell 10 is 1 + 1 * 3 + 0 =
    // 4.
    std::string line = "1,3,3";
    for (int i = 0; i < 81; ++i) line += ",t" + std::to_string((i % 9 + (i / 9 % 3) * 3 + i / 27) % 9);
    return line;
}

// In this table, code 2 stands for a command line that is refused, 1 for a run that started but
// could not do all its work, and 0 for success.
struct Case {
    const char* name;
    std::vector<std::string> args;
    int code;
    const char* err;  // in standard error; "" for a clean run
    std::string input = "";
    const char* out = "";  // in standard output
};

class LevelToolCommandLine : public testing::TestWithParam<Case> {};

TEST_P(LevelToolCommandLine, GivesTheExitCodeAndTheOneMessage) {
    const Case& c = GetParam();
    const Outcome run = Cli(c.args, c.input);
    EXPECT_EQ(run.code, c.code) << run.err;
    if (*c.err) {
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    } else {
        EXPECT_EQ(run.err, "");
    }
    // A refused command line must print a single line. Runs that end with 1 are left out because
    // they may report more than one problem.
    if (c.code == 2) {
        EXPECT_EQ(Lines(run.err), 1u) << "one message: " << run.err;
    }
    // A case that names no output fragment passes here with any text.
    EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
}

// One line for each kind of answer: an open board with many solutions, a text of 12 characters
// that is no puzzle, and a board with two 1s in row 0, which has no solution. The bad line stands
// in the middle to show that solve carries on after it.
const std::string MIXED_INPUT =
    std::string(81, '.') + "\nnot a puzzle\n" + "11" + std::string(79, '.') + "\n";

// Where a bad option comes with otherwise valid ones, the message has to name the bad one. In the
// last case, find from position 7 skips the header "1,3,3," and lands on the comma after "t0", so
// the first cell is replaced by 12 and the other 80 stay.
INSTANTIATE_TEST_SUITE_P(
    Faults, LevelToolCommandLine,
    testing::Values(
        Case{"box_without_columns", {"generate", "--box", "3x"}, 2, "error: --box '3x': expected ROWSxCOLS"},
        Case{"box_without_rows", {"generate", "--box", "x3"}, 2, "--box 'x3'"},
        Case{"box_of_three_sides", {"generate", "--box", "3x3x3"}, 2, "--box '3x3x3'"},
        Case{"box_of_one_row", {"generate", "--box", "1x9"}, 2, "--box 1x9: need box sides of 2 or more"},
        Case{"box_of_one_column", {"generate", "--box", "9x1"}, 2, "--box 9x1"},
        Case{"box_too_wide", {"generate", "--box", "6x6"}, 2, "a board side of at most 32"},
        Case{"clues_below_seventeen",
             {"generate", "--clues", "16"},
             2,
             "--clues 16: a 9x9 puzzle keeps 17 to 81"},
        Case{"clues_above_the_cells", {"generate", "--clues", "82"}, 2, "--clues 82"},
        Case{"clues_not_a_number", {"generate", "--clues", "many"}, 2, "--clues = many"},
        Case{
            "first_below_one", {"generate", "--first", "0", "-o", "unused"}, 2, "--first must be at least 1"},
        Case{"count_below_one", {"generate", "-n", "0"}, 2, "--count must be at least 1"},
        Case{"required_and_rejected",
             {"generate", "--require", "naked-pairs", "--reject", "naked-pairs"},
             2,
             "'naked-pairs' is both required and rejected"},
        Case{"unknown_strategy", {"generate", "--reject", "x-wings"}, 2, "unknown strategy 'x-wings'"},
        Case{"force_without_target", {"generate", "--force"}, 2, "--force needs a clue target"},
        Case{"unknown_difficulty", {"generate", "-d", "7"}, 2, "--difficulty '7'"},
        Case{"unknown_option", {"generate", "--colour", "red"}, 2, "error: "},
        Case{"no_command", {}, 2, "error: "}, Case{"check_without_inputs", {"check"}, 2, "error: "},
        Case{"help_is_no_error", {"generate", "--help"}, 0, "", "", "--restart-timeout"},
        // Bounded: an impossible exact target gives up after the attempts and says why.
        Case{"force_gives_up",
             {"generate", "--clues", "17", "--force", "--max-attempts", "3", "-s", "1"},
             1,
             "gave up after 3 filled grids",
             "",
             ""},
        Case{"solve_answers_every_line_in_order",
             {"solve"},
             1,
             "error: <stdin>:2: expected 81 cells",
             MIXED_INPUT,
             "multiple solutions\nerror: <stdin>:2: expected 81 cells, found 12 characters\nno solution\n"},
        Case{"level_line_with_an_item_after_the_last_cell",
             {"solve"},
             1,
             "items after the last cell",
             LevelLineOfAGrid() + ",5\n"},
        Case{"level_line_with_a_value_past_the_side",
             {"grade"},
             1,
             "is not a raw value 0 to 8: '12'",
             "1,3,3,12" + LevelLineOfAGrid().substr(LevelLineOfAGrid().find(',', 7)) + "\n"}),
    [](const auto& test) { return std::string(test.param.name); });

// A 16 x 16 board takes a second to make, many more under the sanitizer, which leaves it out.
#if defined(__SANITIZE_ADDRESS__)
const std::vector<std::string> SHAPES = {"2x2", "2x3", "3x2", "3x3"};
#else
const std::vector<std::string> SHAPES = {"2x2", "2x3", "3x2", "3x3", "4x4"};
#endif

// What generate prints is what solve, grade and check read back, for every box shape.
TEST(LevelToolRoundTrip, EveryShapeGenerateWritesIsReadBack) {
    for (const std::string& box : SHAPES) {
        SCOPED_TRACE(box);
        // The large board is made once only, to keep the test short.
        const std::string count = box == "4x4" ? "1" : "2";
        const Outcome made = Cli({"generate", "--box", box, "-n", count, "-s", "5", "-j", "1"});
        ASSERT_EQ(made.code, 0) << made.err;
        // One line per puzzle; the same count must come back from solve and grade below, so a
        // dropped or doubled line shows.
        ASSERT_EQ(Lines(made.out), std::stoul(count));
        const Outcome solved = Cli({"solve"}, made.out);
        EXPECT_EQ(solved.code, 0) << solved.err;
        EXPECT_EQ(Lines(solved.out), std::stoul(count));
        EXPECT_EQ(solved.out.find("error"), std::string::npos) << solved.out;
        // Both "no solution" and "multiple solutions" contain this word, so its absence means that
        // each puzzle was solved uniquely.
        EXPECT_EQ(solved.out.find("solution"), std::string::npos) << solved.out;
        const Outcome graded = Cli({"grade"}, made.out);
        EXPECT_EQ(graded.code, 0) << graded.err;
        EXPECT_EQ(Lines(graded.out), std::stoul(count));
        // Lines for boxes other than 3x3 start with the shape, as in "2x3:", which lets the reader
        // tell the boards apart.
        if (box != "3x3") {
            EXPECT_EQ(made.out.substr(0, box.size() + 1), box + ":");
        }
        // Writing files would mean making the large board again, so it skips the second half.
        if (box == "4x4") continue;
        const auto dir = fs::temp_directory_path() / ("leveltool-shape-" + box);
        // Files left by an earlier run that stopped halfway would be counted by check and break
        // the expected total of 2.
        fs::remove_all(dir);
        ASSERT_EQ(Cli({"generate", "--box", box, "-n", "2", "-s", "5", "-o", dir.string()}).code, 0);
        const Outcome checked = Cli({"check", dir.string()});
        EXPECT_EQ(checked.code, 0) << checked.err;
        EXPECT_EQ(checked.out, "checked 2 level files, 0 errors\n");
        fs::remove_all(dir);
    }
}

// A 25 x 25 board whose filling keeps running out of its restart timeout says so and
// stops, instead of filling grids forever.
TEST(LevelToolRoundTrip, AWideBoardThatCannotBeFilledInTimeSaysWhy) {
    // Whether the filling finishes in a thousandth of a second depends on the machine, so both
    // endings are accepted: success with its one puzzle, or exit code 1 with the reason. What must
    // not happen is a run that never returns.
    const Outcome run = Cli({"generate", "--box", "5x5", "-s", "2", "--restart-timeout", "0.001", "-j", "1"});
    if (run.code == 0) {
        EXPECT_EQ(Lines(run.out), 1u);
    } else {
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.err.find("ran out of its restart timeout 10 times"), std::string::npos) << run.err;
    }
}

// A required strategy of the grader holds when the puzzle is graded again with another
// seed: it is counted only before the first random placement.
TEST(LevelToolRoundTrip, ARequiredStrategyIsStillUsedWhenGradedAgain) {
    // Makes 12 puzzles that must use naked pairs, then solves and grades each again with a
    // separate solver that knows nothing of the first run.
    const Outcome made = Cli({"generate", "--require", "naked-pairs", "-n", "12", "-s", "40", "-j", "2"});
    ASSERT_EQ(made.code, 0) << made.err;
    std::istringstream lines(made.out);
    std::string line;
    PuzzleSolver solver;
    std::array<bool, SudokuBoardCreator::GraderStrategy::COUNT> required{};
    // The flags are indexed by strategy and start as false, so naked pairs is the only one
    // demanded.
    required[SudokuBoardCreator::GraderStrategy::NakedPairs] = true;
    int graded = 0;
    while (std::getline(lines, line)) {
        const LevelPuzzle puzzle = LevelFormat::ParseGridLine(line, "made");
        const auto result = solver.Solve(puzzle);
        // Checked before grading because Grade takes the solution found here, which is meaningful
        // only when the puzzle has exactly one.
        ASSERT_EQ(result.outcome, PuzzleSolver::Outcome::Unique);
        EXPECT_TRUE(solver.Grade(puzzle, result.solution, required, {}).accepted) << line;
        ++graded;
    }
    // Without this count, output with no lines would skip the loop and pass.
    EXPECT_EQ(graded, 12);
}

// Lines go out in order as they are made, so a long run holds only the few puzzles that
// finished ahead of their turn.
TEST(LevelToolRoundTrip, GeneratedLinesComeOutInSeedOrderWhateverTheThreads) {
    // The two calls differ only in the number of threads, -j 1 and -j 4; seed, difficulty and
    // count are the same.
    const Outcome one = Cli({"generate", "-d", "2", "-n", "30", "-s", "77", "-j", "1"});
    const Outcome four = Cli({"generate", "-d", "2", "-n", "30", "-s", "77", "-j", "4"});
    EXPECT_EQ(one.code, 0);
    EXPECT_EQ(Lines(one.out), 30u);
    // Compares the whole text, so a puzzle that changed with the threads fails just as one printed
    // out of turn does.
    EXPECT_EQ(four.out, one.out);
}

}  // namespace
