#include <gtest/gtest.h>

#include <set>

#include "KillerFixtures.h"
#include "SimpleKillerSolver.h"
#include "generator/CageRepeatSplitter.h"
#include "generator/GeneratorSubMatrixSO.h"
#include "generator/KillerClueThinning.h"
#include "generator/KillerSolver.h"

using SudokuBoardCreator::KillerClueThinning;
using SudokuBoardCreator::RandomSource;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int GAMES = 100;  // the sanitizer run makes every solve ten times dearer
#else
constexpr int GAMES = 1000;
#endif
constexpr float REDUCE_AMOUNT_NUMBER_CLUE = 1.3f;

}  // namespace

// Whole explore killer games as the game makes them: a Hard catalogue level, cages cut on
// its solution, then clues thinned towards the level's count over 1.3. Each is checked by
// the test's own plain solver, which shares nothing with the generator.
TEST(KillerGames, CagesCoverTheBoardWithRightSumsAndEveryGameHasOneSolution) {
    GeneratorSubMatrix::GeneratorSubMatrixSO cutter;
    cutter.tetrominoDatas = KillerFixtures::ShippedShapes(nullptr);
    int cluesLeft = 0, cluesBefore = 0;
    for (int game = 0; game < GAMES; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        const auto level = KillerFixtures::HardLevel(game % 500 + 1);
        RandomSource random(static_cast<std::uint64_t>(game) + 1);
        const std::vector<int> solution(level.solution.begin(), level.solution.end());
        const auto& cages = cutter.CreateWithoutRepeats(9, solution, random);

        std::vector<int> owner(81, -1);
        std::vector<SimpleKillerSolver::Cage> plainCages;
        for (int k = 0; k < static_cast<int>(cages.size()); ++k) {
            ASSERT_GE(cages[k].size(), 2u);
            std::set<int> digits;
            SimpleKillerSolver::Cage plain;
            for (auto p : cages[k]) {
                const int i = p.x * 9 + p.y;
                ASSERT_EQ(owner[i], -1) << "a cell in two cages";
                owner[i] = k;
                digits.insert(level.solution[i]);
                plain.cells.push_back(i);
                plain.sum += level.solution[i];
            }
            ASSERT_EQ(digits.size(), cages[k].size()) << "cage " << k << " repeats a digit";
            plainCages.push_back(plain);
        }
        ASSERT_EQ(std::count(owner.begin(), owner.end(), -1), 0);

        const auto killerCages = SudokuBoardCreator::KillerSolver::CagesWithSums(cages, level.solution);
        for (std::size_t k = 0; k < cages.size(); ++k) ASSERT_EQ(killerCages[k].sum, plainCages[k].sum);

        const int before = static_cast<int>(std::count(level.clues.begin(), level.clues.end(), true));
        const int keep = KillerClueThinning::KeptClues(before, REDUCE_AMOUNT_NUMBER_CLUE);
        const auto clues = KillerClueThinning::Thin(level.solution, level.clues, killerCages, keep, random);
        std::array<int, 81> grid{};
        for (int i = 0; i < 81; ++i) {
            ASSERT_FALSE(clues[i] && !level.clues[i]) << "a clue appeared";
            grid[i] = clues[i] ? level.solution[i] : 0;
        }
        cluesBefore += before;
        cluesLeft += static_cast<int>(std::count(clues.begin(), clues.end(), true));

        std::array<int, 81> found{};
        ASSERT_EQ(SimpleKillerSolver::CountSolutions(grid, plainCages, 2, &found), 1);
        for (int i = 0; i < 81; ++i) ASSERT_EQ(found[i], level.solution[i]);
    }
    // Killer cages carry so much that the thinning almost always reaches its target.
    EXPECT_LE(cluesLeft, cluesBefore * 100 / 127);
}
