/*
 * Tests how a board is cut into killer cages: reading shapes from text, placing them with fillers
 * for the gaps, and splitting cages that repeat a digit. ParseShapes turns text blocks into
 * shapes, a cutter's Create covers a board with them using a random source, and
 * CageRepeatSplitter::Split then changes the cages in place against a solution. ExpectGoodCut
 * states the rules that hold after both cutting and splitting. A position (x, y) has the index x *
 * side + y, the order in which solutions are written too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "KillerFixtures.h"
#include "generator/CageRepeatSplitter.h"
#include "generator/GeneratorSubMatrixSO.h"

using GeneratorSubMatrix::Cage;
using GeneratorSubMatrix::CageRepeatSplitter;
using GeneratorSubMatrix::GeneratorSubMatrixSO;
using GeneratorSubMatrix::GridPosition;
using GeneratorSubMatrix::TetrominoDataSO;
using SudokuBoardCreator::RandomSource;

namespace {

// Parses text that describes exactly one shape.
TetrominoDataSO Shape(std::string_view text) {
    auto shapes = TetrominoDataSO::ParseShapes(text, "test", nullptr);
    EXPECT_EQ(shapes.size(), 1u);
    return shapes.front();
}

// Every cell in exactly one cage, no cage of one cell, every cage connected.
void ExpectGoodCut(const std::vector<Cage>& cages, int side) {
    // Holds the number of the cage that owns each cell, with -1 for none. A cell found with an
    // owner is in two cages, and a -1 left at the end is a gap.
    std::vector<int> owner(side * side, -1);
    for (int k = 0; k < static_cast<int>(cages.size()); ++k) {
        EXPECT_GE(cages[k].size(), 2u) << "cage " << k;
        for (GridPosition p : cages[k]) {
            // Must be fatal, because the position is used as an index into owner straight after.
            ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < side && p.y < side);
            EXPECT_EQ(owner[p.x * side + p.y], -1) << "cell " << p.x << "," << p.y << " in two cages";
            owner[p.x * side + p.y] = k;
        }
        // Grows a set from the cage's first cell, adding cells at distance 1 from one already
        // reached, and repeats until a whole pass adds nothing. If fewer cells are reached than
        // the cage has, it is in separate pieces.
        std::set<int> reached{cages[k].front().x * side + cages[k].front().y};
        for (bool grew = true; grew;) {
            grew = false;
            for (GridPosition p : cages[k]) {
                const int i = p.x * side + p.y;
                if (reached.count(i)) continue;
                for (int r : reached)
                    if (std::abs(r / side - p.x) + std::abs(r % side - p.y) == 1) {
                        reached.insert(i);
                        grew = true;
                        // One neighbour is enough, and leaving here also keeps the loop from
                        // walking on through the set it has just added to.
                        break;
                    }
            }
        }
        EXPECT_EQ(reached.size(), cages[k].size()) << "cage " << k << " is not connected";
    }
    EXPECT_EQ(std::count(owner.begin(), owner.end(), -1), 0) << "cells left without a cage";
}

}  // namespace

TEST(CageShapes, ShippedFilesHoldTheTetrominoesAndSmallShapes) {
    std::vector<std::string> errors;
    auto shapes = KillerFixtures::ShippedShapes(&errors);
    // The message is built only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The 19 are the tetrominoes with each rotation and mirror image counted as its own shape.
    EXPECT_EQ(shapes.size(), 19u + 8u);
    for (auto& shape : shapes) {
        const auto& table = shape.GetMatrixVisible();
        int covered = 0;
        for (const auto& column : table) covered += static_cast<int>(std::count(column.begin(), column.end(), true));
        EXPECT_TRUE(covered >= 2 && covered <= 4) << shape.name;
    }
}

TEST(CageShapes, BadBlocksAreReportedByLineAndTheRestKept) {
    const std::string text =
        "# comment\n"
        "XX\n"
        "X\n"      // ragged: line 2
        "\n"
        "X?\n"     // foreign character: line 5
        "\n"
        "..\n"     // covers nothing: line 7
        "\n"
        "XX\r\n"   // a good shape with a Windows line end: line 9
        ".X\n";
    std::vector<std::string> errors;
    auto shapes = TetrominoDataSO::ParseShapes(text, "shapes.txt", &errors);
    ASSERT_EQ(shapes.size(), 1u);
    // A width of 2 shows that the carriage return was not taken as a third column.
    EXPECT_EQ(shapes[0].cols, 2);
    EXPECT_EQ(shapes[0].rows, 2);
    ASSERT_EQ(errors.size(), 3u);
    // Searching backwards from position 0 finds the text only at the very start, so this tests a
    // prefix. The number is the line where the bad block begins, counting comments and blank
    // lines.
    EXPECT_EQ(errors[0].rfind("shapes.txt:2:", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("shapes.txt:5:", 0), 0u) << errors[1];
    EXPECT_EQ(errors[2].rfind("shapes.txt:7:", 0), 0u) << errors[2];
}

TEST(CageShapes, MissingFlagsStayFalseAndAreLogged) {
    TetrominoDataSO shape;
    shape.name = "broken";
    shape.cols = 2;
    shape.rows = 2;
    // The table should be 2 by 2 but has one entry, so flags (1, 0) and (1, 1) are missing: 2
    // times 4 gives the 8 log lines expected below.
    shape.tetrominoMatrix = {{{true, true}}};  // entry 1 is missing
    std::vector<std::string> log;
    const auto& table = shape.GetMatrixVisible([&](const std::string& line) { log.push_back(line); });
    EXPECT_TRUE(table[0][0] && table[0][1]);
    EXPECT_FALSE(table[1][0] || table[1][1]);
    ASSERT_EQ(log.size(), 8u);  // four lines per missing flag
    EXPECT_EQ(log[0], "broken : ");
    EXPECT_EQ(log[1], "(1_2)--(0_2)");
    EXPECT_EQ(log[2], "(1_1)--(0_2)");
    EXPECT_EQ(log[3], "-----------------------------------------");
}

TEST(CageCutter, SquareShapeAtTheCornerIsTheFirstCage) {
    GeneratorSubMatrixSO cutter;
    cutter.tetrominoDatas = {Shape("XX\nXX\n")};
    RandomSource random(3);
    const auto& cages = cutter.Create(9, 9, random);
    ASSERT_FALSE(cages.empty());
    // The other cages are left to the general rules: 81 cells cannot be covered by squares of 4
    // alone, so fillers have to take the rest.
    EXPECT_EQ(cages[0], (Cage{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    ExpectGoodCut(cages, 9);
}

// A shape's whole table must fit, its free cells too: a 2 x 3 table whose third column is
// free cannot stand at the last two columns, which a 2 x 2 filler then takes.
TEST(CageCutter, ShapeTableMustFitEvenWhereItIsFree) {
    GeneratorSubMatrixSO cutter;
    cutter.tetrominoDatas = {Shape("XX.\nXX.\n")};
    // Keeps fillers at least 2 by 2, so the gap at the end is closed by one square filler.
    cutter.subMinCols = cutter.subMinRows = 2;
    RandomSource random(5);
    const auto& cages = cutter.Create(2, 8, random);
    // The shape stands at columns 0, 2 and 4, its free third column reaching over cells the next
    // one takes. At column 6 the table would need column 8, but the board ends at 7.
    const std::vector<Cage> expected = {{{0, 0}, {0, 1}, {1, 0}, {1, 1}},
                                        {{0, 2}, {0, 3}, {1, 2}, {1, 3}},
                                        {{0, 4}, {0, 5}, {1, 4}, {1, 5}},
                                        {{0, 6}, {0, 7}, {1, 6}, {1, 7}}};
    EXPECT_EQ(cages, expected);
}

TEST(CageCutter, TwoWaitingSingleCellsFormOneCage) {
    GeneratorSubMatrixSO cutter;
    // The upper limit is exclusive, so 2 allows a side of 1 only.
    cutter.subMaxCols = cutter.subMaxRows = 2;  // fillers of one cell only
    RandomSource random(1);
    const auto& cages = cutter.Create(1, 2, random);
    ASSERT_EQ(cages.size(), 1u);
    EXPECT_EQ(cages[0].size(), 2u);
    // The list of waiting single cells must be used up, or a cell would be missing from the cages.
    EXPECT_TRUE(cutter.matricesOneElement.empty());
}

TEST(CageCutter, EveryCutCoversTheBoardOnceWithConnectedCagesOfTwoOrMore) {
    GeneratorSubMatrixSO shapes;
    shapes.tetrominoDatas = KillerFixtures::ShippedShapes(nullptr);
    GeneratorSubMatrixSO singles;  // nothing but one-cell fillers, all merged
    singles.subMaxCols = singles.subMaxRows = 2;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // Names the seed in a failure message, so the failing cut can be repeated.
        SCOPED_TRACE(seed);
        RandomSource random(seed);
        // Both cutters are used again for each seed, so Create must also start clean after an
        // earlier cut.
        ExpectGoodCut(shapes.Create(9, 9, random), 9);
        ExpectGoodCut(singles.Create(9, 9, random), 9);
    }
}

TEST(CageRepeatSplitter, SplitsARepeatAndMergesTheLoneCellWhereItsDigitIsFree) {
    const std::vector<int> solution = {1, 2, 3,  //
                                       4, 1, 5,  //
                                       6, 7, 8};
    // The first cage reads 1, 2, 1. Cutting off the cell (1, 1) leaves it alone with digit 1, and
    // the second cage, with 3, 5, 8, 7, 6 and 4, has no 1 and can take it.
    std::vector<Cage> cages = {{{0, 0}, {0, 1}, {1, 1}}, {{0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}}};
    RandomSource random(1);
    ASSERT_TRUE(CageRepeatSplitter::Split(cages, 3, solution, random));
    ExpectGoodCut(cages, 3);
    for (const Cage& cage : cages) EXPECT_FALSE(CageRepeatSplitter::RepeatsDigit(cage, 3, solution));
    EXPECT_EQ(cages[0], (Cage{{0, 0}, {0, 1}}));
}

TEST(CageRepeatSplitter, ALoneCellNoNeighbourCanTakeAsksForANewCut) {
    const std::vector<int> solution = {2, 3, 4,  //
                                       3, 1, 4,  //
                                       1, 1, 6};
    // The second cage reads 3, 1, 1. With (1, 0) and (1, 1) kept together, (2, 0) is left alone
    // with digit 1, and both cages beside it already hold a 1, so Split returns false.
    std::vector<Cage> cages = {{{0, 0}, {0, 1}, {0, 2}}, {{1, 0}, {1, 1}, {2, 0}}, {{1, 2}, {2, 1}, {2, 2}}};
    RandomSource random(1);
    EXPECT_FALSE(CageRepeatSplitter::Split(cages, 3, solution, random));
}
