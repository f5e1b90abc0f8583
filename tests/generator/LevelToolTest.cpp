/*
 * Runs the level tool's generate, solve, check and parse code in-process, passing string streams
 * for input, output and errors. The puzzles come from the generator itself with fixed seeds, so
 * the tests carry no stored level files. A test takes such a line, parses it, damages or relabels
 * it, and feeds it back through the commands, comparing exit codes and message fragments. Files
 * live in a per-test temporary folder that the fixture creates before and removes after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "leveltool/InputError.h"
#include "leveltool/LevelCommands.h"
#include "leveltool/LevelFormat.h"

using namespace LevelTool;
namespace fs = std::filesystem;

namespace {

// A unique puzzle made by the tool itself, kept as a level line.
std::string MakeLevelLine(const fs::path& dir, long long seed) {
    GenerateOptions o;
    o.count = 1;
    o.difficulty = 1;
    o.seed = seed;
    o.outDir = dir.string();
    std::ostringstream out, err;
    // A failed run only records the error text here; the function still goes on and would return
    // an empty line, so the caller's parsing fails as well.
    EXPECT_EQ(LevelCommands::Generate(o, out, err), 0) << err.str();
    // With a count of 1 the single level is the file named "1" in the output folder.
    std::ifstream in(dir / "1");
    std::string line;
    std::getline(in, line);
    return line;
}

class LevelToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so different tests of this fixture never
        // share a folder, even when run in parallel processes.
        dir = fs::temp_directory_path() /
              ("leveltool-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run left behind, because TearDown does not run after a
        // crash.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a following Check reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    int Check(const std::string& path, std::string& err) {
        std::istringstream in;
        std::ostringstream out, errs;
        const int code = LevelCommands::Check({path}, {}, in, out, errs);
        err = errs.str();
        return code;
    }
    fs::path dir;
};

TEST_F(LevelToolTest, LevelLineRoundTripsAndNamesTheLineOfBadItems) {
    const std::string line = MakeLevelLine(dir / "made", 5);
    // The line ending is added to show that a Windows line break does not disturb the last item.
    const LevelPuzzle p = LevelFormat::ParseLevelLine(line + "\r\n", "a:1");
    // Item zero carries the seed the level was generated from, here 5.
    EXPECT_EQ(p.itemZero, 5);
    EXPECT_EQ(LevelFormat::ToLevelLine(p.itemZero, 3, 3, p.solution, p.clues), line);

    // Drops the last of the 84 items, three header items plus 81 cells, so that a bad one can be
    // put in its place. That item has index 83, which is cell 80: row 8, column 8, counted from 0.
    const std::string lastCut = line.substr(0, line.rfind(','));
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"x,3,3", "item 0 is not an integer"},
        {"1,3", "at least 3 items"},
        {"1,3,0", "box shape"},
        {"1,3,3,t1,2", "needs 84 items, found 5"},
        {lastCut + ",10", "item 83 (row 8, column 8) is not a raw value 0 to 8"},
        {lastCut + ",tt1", "item 83 (row 8, column 8) has a bad clue marker"},
    };
    for (const auto& [text, message] : bad) {
        try {
            LevelFormat::ParseLevelLine(text, "levels/7:1");
            // Reached only when no exception was thrown; without it an accepted bad line would
            // pass unnoticed.
            ADD_FAILURE() << "accepted " << text;
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find("levels/7:1: "), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    // One cell too few, and below the right length with a character that is no cell.
    EXPECT_THROW(LevelFormat::ParseGridLine(std::string(80, '.'), "g:3"), InputError);
    EXPECT_THROW(LevelFormat::ParseGridLine(std::string(80, '.') + "x", "g:3"), InputError);
}

TEST_F(LevelToolTest, SolveAnswersEachLineAndReportsBadLinesByFileAndLine) {
    const LevelPuzzle p = LevelFormat::ParseLevelLine(MakeLevelLine(dir / "made", 6), "x");
    std::string unique = LevelFormat::ToGridLine(p.clues);
    std::string open = std::string(81, '0');
    // Two 1s in the first row: well formed at 81 characters, yet unsolvable, so the answer is "no
    // solution" and not an input error.
    std::string clash = "11" + std::string(79, '.');
    std::istringstream in(unique + "\n\n" + open + "\n" + clash + "\nnot a puzzle\n");
    std::ostringstream out, err;
    EXPECT_EQ(LevelCommands::Solve({"-"}, in, out, err), 1);
    EXPECT_EQ(
        out.str(),
        LevelFormat::ToGridLine(p.solution) +
            "\nmultiple solutions\nno solution\nerror: <stdin>:5: expected 81 cells, found 12 characters\n");
    EXPECT_NE(err.str().find("<stdin>:5: expected 81 cells"), std::string::npos) << err.str();
}

TEST_F(LevelToolTest, CheckFindsEveryKindOfBrokenLevel) {
    const std::string line = MakeLevelLine(dir / "made", 7);
    LevelPuzzle p = LevelFormat::ParseLevelLine(line, "x");
    std::string err;
    Write("good", line + "\n");
    EXPECT_EQ(Check((dir / "good").string(), err), 0) << err;

    // Swapping two solution values of a row breaks the grid; dropping every clue of a
    // row's neighbourhood makes the solution ambiguous.
    auto swapped = p;
    // Both cells lie in row 0 and box 0, so those still hold nine different values; it is columns
    // 0 and 1 that now repeat one.
    std::swap(swapped.solution[0], swapped.solution[1]);
    auto open = p;
    // Only clues in rows 0 to 2 stay. Rows 3 and 4 of the solution could then trade places and
    // still fit, so a second solution surely exists.
    for (int i = 0; i < 81; ++i)
        if (i >= 27) open.clues[i] = -1;
    auto shifted = p;  // clues of a different, valid grid: every value one higher
    // Raw values run from 0 to 8, so 8 wraps to 0. Renaming digits consistently keeps both the
    // grid's validity and its single solution, provided the clues below get the same shift.
    for (auto& v : shifted.solution) v = (v + 1) % 9;
    for (int i = 0; i < 81; ++i)
        if (shifted.clues[i] >= 0) shifted.clues[i] = (shifted.clues[i] + 1) % 9;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {LevelFormat::ToLevelLine(1, 3, 3, swapped.solution, swapped.clues), "repeats a number"},
        {LevelFormat::ToLevelLine(1, 3, 3, open.solution, open.clues), "more than one solution"},
        {"1,3,3,t1", "needs 84 items"},
        {line + "\n" + line, ":2: a level file holds a single line"},
    };
    for (const auto& [text, message] : cases) {
        Write("bad", text + "\n");
        EXPECT_EQ(Check((dir / "bad").string(), err), 1) << text;
        EXPECT_NE(err.find((dir / "bad").string() + ":"), std::string::npos) << err;
        EXPECT_NE(err.find(message), std::string::npos) << err;
    }
    // Written without a closing line break, unlike the other files, and still expected to pass.
    Write("shifted", LevelFormat::ToLevelLine(1, 3, 3, shifted.solution, shifted.clues));
    EXPECT_EQ(Check((dir / "shifted").string(), err), 0) << "a relabelled grid is just as valid: " << err;

    fs::create_directories(dir / "folder");
    std::ofstream(dir / "folder" / "1") << line;
    // Files 1 and 3 are good levels by themselves; the gap in the numbering is the error.
    std::ofstream(dir / "folder" / "3") << line;
    EXPECT_EQ(Check((dir / "folder").string(), err), 1);
    EXPECT_NE(err.find("level 2 is missing"), std::string::npos) << err;
}

TEST_F(LevelToolTest, GenerateIsReproducibleWhateverTheThreadCount) {
    auto run = [&](const std::string& name, int threads) {
        GenerateOptions o;
        o.count = 6;
        o.difficulty = 2;
        o.seed = 1000;
        o.threads = threads;
        o.outDir = (dir / name).string();
        std::ostringstream out, err;
        EXPECT_EQ(LevelCommands::Generate(o, out, err), 0) << err.str();
        std::vector<std::string> files;
        for (int i = 1; i <= 6; ++i) {
            std::ifstream in(dir / name / std::to_string(i));
            // Reads the whole file, line break included, so the runs are compared byte for byte.
            files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return files;
    };
    const auto one = run("one", 1);
    EXPECT_EQ(run("three", 3), one);
    // The first file starts with the base seed itself, followed by the 3 x 3 box shape.
    EXPECT_EQ(one[0].substr(0, 9), "1000,3,3,");
    std::string err;
    std::istringstream in;
    std::ostringstream out, errs;
    CheckOptions strict;
    // Checks the levels against the same difficulty they were generated for.
    strict.difficulty = 2;
    EXPECT_EQ(LevelCommands::Check({(dir / "one").string()}, strict, in, out, errs), 0) << errs.str();
    EXPECT_EQ(out.str(), "checked 6 level files, 0 errors\n");

    GenerateOptions unknown;
    unknown.reject = {"x-wings"};
    std::ostringstream o2, e2;
    // A wrong option gives 2, apart from the 1 that bad puzzles give.
    EXPECT_EQ(LevelCommands::Generate(unknown, o2, e2), 2);
    EXPECT_NE(e2.str().find("unknown strategy 'x-wings'"), std::string::npos);
}

}  // namespace
