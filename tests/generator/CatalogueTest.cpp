/*
 * Checks the level files under assets/Levels, one folder per difficulty. The parameterized tests
 * run the level tool's check on a folder, then read the same files and solve their clues with a
 * separate solver. The last test rates the levels itself and carries the hardest tier from one
 * difficulty to the next, so it relies on All() going from easiest to hardest.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "SimpleSolver.h"
#include "generator/Difficulty.h"
#include "generator/LadderRater.h"
#include "leveltool/LevelCommands.h"
#include "leveltool/PuzzleInput.h"

using SudokuBoardCreator::Difficulty;

namespace {

std::string Folder(const Difficulty& d) {
    return (std::filesystem::path(SUDOKU_SOURCE_DIR) / "assets" / "Levels" / std::string(d.name)).string();
}

class CatalogueTest : public ::testing::TestWithParam<int> {};

TEST_P(CatalogueTest, EveryShippedLevelPassesTheToolsCheckForItsDifficulty) {
    const Difficulty& d = Difficulty::Get(GetParam());
    std::istringstream in;
    std::ostringstream out, err;
    LevelTool::CheckOptions options;
    options.difficulty = d.index;
    EXPECT_EQ(LevelTool::LevelCommands::Check({Folder(d)}, options, in, out, err), 0) << err.str();
    std::size_t files = 0;
    // Skips the 8 characters of "checked " and reads the digits after them, so "checked 500 ..."
    // gives 500. Without a number there, files ends as 0 and the next check fails.
    std::istringstream(out.str().substr(std::string("checked ").size())) >> files;
    EXPECT_GE(files, 500u) << out.str();
}

TEST_P(CatalogueTest, AnIndependentSolverFindsExactlyTheFilesSolution) {
    const Difficulty& d = Difficulty::Get(GetParam());
    std::istringstream in;
    std::vector<std::string> errors;
    const auto levels = LevelTool::PuzzleInput::Read(
        {Folder(d)}, in, [&](const std::string& e) { errors.push_back(e); }, true);
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_GE(levels.size(), 500u);
    for (const auto& level : levels) {
        ASSERT_EQ(level.Size(), 9) << level.source;
        std::vector<int> found;
        // A limit of 2 is enough to tell one solution from several.
        ASSERT_EQ(SimpleSolver::CountSolutions(level.clues, 2, &found), 1) << level.source;
        ASSERT_EQ(found, level.solution) << level.source;
        EXPECT_GE(level.ClueCount(), d.desiredNumClues) << level.source;
    }
}

// Range leaves out its end, so the last index is COUNT - 1. GoogleTest accepts just letters,
// digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P(Difficulties, CatalogueTest, ::testing::Range(0, Difficulty::COUNT),
                         [](const auto& test) { return std::string(Difficulty::Get(test.param).name); });

// The ladder's own measure, the hardest technique a level needs: every level of a
// difficulty sits on its rung, so the easiest level of each difficulty is harder than the
// hardest of the one below. The clue targets are met exactly.
TEST(CatalogueLadderTest, EachDifficultyIsStrictlyHarderThanTheOneBelow) {
    int hardestBelow = -1;
    for (const Difficulty& d : Difficulty::All()) {
        std::istringstream in;
        const auto levels = LevelTool::PuzzleInput::Read(
            {Folder(d)}, in, [](const std::string&) {}, true);
        ASSERT_GE(levels.size(), 500u);
        // Both start outside the tiers, so the first level sets them.
        int easiest = SudokuBoardCreator::LadderTechnique::BEYOND + 1, hardest = -1;
        for (const auto& level : levels) {
            const int tier = SudokuBoardCreator::LadderRater::Rate(3, 3, level.clues).tier;
            EXPECT_EQ(tier, d.index) << level.source;
            EXPECT_EQ(level.ClueCount(), d.desiredNumClues) << level.source;
            easiest = std::min(easiest, tier);
            hardest = std::max(hardest, tier);
        }
        EXPECT_GT(easiest, hardestBelow) << d.name;
        hardestBelow = hardest;
    }
}

}  // namespace
