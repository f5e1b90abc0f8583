/*
 * Checks answers about killer boards against each other: how many solutions a board has, whether a
 * cell just emptied could hold another digit, and which clues a thinning keeps. Boards are cut
 * into cages from a level's own solution, so that solution fits the cages by construction and the
 * expected count follows from what a test then changes. Counting is the reference: it is tried
 * first on boards with a known answer, then used to judge the other two.
 */
#include <gtest/gtest.h>

#include "KillerFixtures.h"
#include "generator/GeneratorSubMatrixSO.h"
#include "generator/KillerClueThinning.h"
#include "generator/KillerSolver.h"

using SudokuBoardCreator::KillerCage;
using SudokuBoardCreator::KillerClueThinning;
using SudokuBoardCreator::KillerSolver;
using SudokuBoardCreator::RandomSource;
using Answer = KillerSolver::Answer;

namespace {

// The cage sums are taken from this level's solution, so the two members must stay together: cages
// paired with another level would contradict its clues.
struct Game {
    KillerFixtures::Level level;
    std::vector<KillerCage> cages;
};

Game CutGame(int levelNumber, std::uint64_t seed) {
    Game game{KillerFixtures::HardLevel(levelNumber), {}};
    GeneratorSubMatrix::GeneratorSubMatrixSO cutter;
    cutter.tetrominoDatas = KillerFixtures::ShippedShapes(nullptr);
    RandomSource random(seed);
    const std::vector<int> solution(game.level.solution.begin(), game.level.solution.end());
    game.cages = KillerSolver::CagesWithSums(cutter.CreateWithoutRepeats(9, solution, random), game.level.solution);
    return game;
}

std::array<std::int8_t, 81> CluesOf(const KillerFixtures::Level& level) {
    std::array<std::int8_t, 81> digits{};
    // 0 marks an open cell; a clue carries its digit from the solution.
    for (int i = 0; i < 81; ++i) digits[i] = level.clues[i] ? level.solution[i] : 0;
    return digits;
}

}  // namespace

TEST(KillerSolver, AnswersForBoardsWhoseCountIsKnown) {
    const Game game = CutGame(1, 7);
    const auto& solution = game.level.solution;
    std::vector<KillerCage> wrongSum = game.cages;
    // The grid itself stays valid, so the answer None can come only from the cage check.
    wrongSum[0].sum += 1;
    // The sum is taken from the solution, so at least one filling exists and the case tests
    // Several, not None.
    std::vector<KillerCage> twoCagesApart = {{{0, 1}, solution[0] + solution[1]}};
    std::array<std::int8_t, 81> clash{};
    // Cells 0 and 5 share row 0 but lie in different columns and boxes, so the row rule alone must
    // catch the clash.
    clash[0] = clash[5] = 4;
    struct Case {
        const char* name;
        std::array<std::int8_t, 81> digits;
        std::vector<KillerCage> cages;
        Answer answer;
    };
    const Case cases[] = {
        {"the full grid in its cages", solution, game.cages, Answer::One},
        {"the full grid against a wrong sum", solution, wrongSum, Answer::None},
        {"an empty board without cages", {}, {}, Answer::Several},
        {"one cage on an empty board", {}, twoCagesApart, Answer::Several},
        {"the level's clues alone", CluesOf(game.level), {}, Answer::One},
        {"the level's clues in its cages", CluesOf(game.level), game.cages, Answer::One},
        {"two equal digits in row 0", clash, {}, Answer::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<std::int8_t, 81> found{};
        EXPECT_EQ(KillerSolver::Count(c.digits, c.cages, &found), c.answer);
        if (c.answer == Answer::One) {
            EXPECT_EQ(found, solution);
        }
    }
}

// The thinning asks "can the removed cell hold another digit?" instead of counting: the
// two questions must agree on every removal, down to ten clues (half of what a killer game
// keeps; below that a proof can take a second).
TEST(KillerSolver, OtherDigitPossibleAgreesWithCountingAfterEachRemoval) {
    for (int levelNumber = 1; levelNumber <= 12; ++levelNumber) {
        const Game game = CutGame(levelNumber, 100 + levelNumber);
        auto digits = CluesOf(game.level);
        int clues = static_cast<int>(std::count_if(digits.begin(), digits.end(), [](int d) { return d != 0; }));
        for (int i = 0; i < 81 && clues > 10; ++i) {
            if (digits[i] == 0) continue;
            const std::int8_t digit = digits[i];
            // The cell is emptied before both questions, since each must see the board without
            // this clue.
            digits[i] = 0;
            const bool other = KillerSolver::OtherDigitPossible(digits, game.cages, i, digit);
            // The board had one solution before the removal and taking a clue away cannot lose it,
            // so None is impossible here and comparing with Several is enough.
            EXPECT_EQ(other, KillerSolver::Count(digits, game.cages) == Answer::Several) << "level " << levelNumber << " cell " << i;
            if (other)
                digits[i] = digit;  // keep the board unique, as the thinning does
            else
                --clues;
        }
        EXPECT_EQ(KillerSolver::Count(digits, game.cages), Answer::One);
    }
}

TEST(KillerClueThinning, KeepsTheClueCountDividedAndRoundedHalfToEven) {
    // 26 / 1.3 comes to about 20 and tests the division; the next two quotients are exact halves
    // and test the rounding.
    EXPECT_EQ(KillerClueThinning::KeptClues(26, 1.3f), 20);
    EXPECT_EQ(KillerClueThinning::KeptClues(13, 2.0f), 6);   // 6.5 goes to the even 6
    EXPECT_EQ(KillerClueThinning::KeptClues(15, 2.0f), 8);   // 7.5 goes to the even 8
    EXPECT_EQ(KillerClueThinning::KeptClues(30, 0.0f), 30);  // a divisor of nothing keeps all
}

TEST(KillerClueThinning, StopsAtTheTargetOrWhenNoClueCanGo) {
    const Game game = CutGame(2, 9);
    RandomSource random(4);
    const auto toTarget = KillerClueThinning::Thin(game.level.solution, game.level.clues, game.cages, 20, random);
    EXPECT_EQ(std::count(toTarget.begin(), toTarget.end(), true), 20);
    // Without cages the catalogue's clues are already minimal for Hard in most cells; no
    // clue that would open a second solution may go.
    const auto noCages = KillerClueThinning::Thin(game.level.solution, game.level.clues, {}, 0, random);
    // A target of 0 cannot be met without cages, because an empty board has several solutions, so
    // the thinning must stop by itself with a board that is still unique.
    std::array<std::int8_t, 81> digits{};
    for (int i = 0; i < 81; ++i) digits[i] = noCages[i] ? game.level.solution[i] : 0;
    EXPECT_EQ(KillerSolver::Count(digits, {}), Answer::One);
}
