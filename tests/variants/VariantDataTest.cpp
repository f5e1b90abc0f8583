/*
 * Checks the saved data of the two puzzle variants and the choice of variant by day. Killer cages
 * are built from cell lists and a function that gives the shown digits, written as text, and read
 * back with their sums worked out afresh. Frozen ice is saved as two lists, the present and the
 * original state, and read back against the cells to solve. Text that cannot be used gives no
 * value, while frozen entries out of range are mended one by one.
 */
#include <gtest/gtest.h>

#include "play/ExploreSchedule.h"
#include "variants/FrozenIceData.h"
#include "variants/KillerCagesData.h"

using GeneratorSubMatrix::Cage;
using GeneratorSubMatrix::GridPosition;

namespace {

// A 2 x 2 "board" of shown digits 3 8 / 5 1, and a shift of it.
int Digit(int x, int y) {
    // The first index is x, so (0, 1) holds 8 and (1, 0) holds 5.
    static const int digits[2][2] = {{3, 8}, {5, 1}};
    return digits[x][y];
}
int Shifted(int x, int y) {
    // The shift maps 1..8 to the next digit and 9 back to 1, so the result stays a valid digit: 3
    // and 8 become 4 and 9, which gives the sum 13 tested below.
    return Digit(x, y) % 9 + 1;
}

// The second cage lists (1, 1) before (1, 0) so that its sum cell has to move from the first
// listed cell to a later one.
const std::vector<Cage> TWO_CAGES = {{{0, 0}, {0, 1}}, {{1, 1}, {1, 0}}};

}  // namespace

TEST(KillerCages, SumsComeFromTheShownDigitsAndTheSumCellIsTopLeft) {
    const auto cages = KillerCagesData::RegisterCellsKiller(TWO_CAGES, Digit);
    ASSERT_EQ(cages.size(), 2u);
    EXPECT_EQ(cages[0].totalNumber, 11);
    EXPECT_EQ(cages[1].totalNumber, 6);
    EXPECT_EQ(cages[1].id, 1);
    EXPECT_EQ(cages[1].girdPositionShowClueNumber, (GridPosition{1, 0})) << "a later cell up and left takes over";
    EXPECT_EQ(KillerCagesData::RegisterCellsKiller(TWO_CAGES, Shifted)[0].totalNumber, 13);
    // A cell merged in later takes over only when neither lower nor further right.
    EXPECT_EQ(KillerCagesData::SumCell({{1, 1}, {1, 2}, {0, 2}, {2, 1}}), (GridPosition{1, 1}));
}

TEST(KillerCages, ResumeRecomputesSumsAndRefusesCagesThatDoNotFit) {
    auto stored = KillerCagesData::RegisterCellsKiller(TWO_CAGES, Digit);
    stored[0].totalNumber = 40;  // a changed sum is never believed
    const std::string text = KillerCagesData::ToJson(stored);
    // rfind with start position 0 can match only at the beginning, so this tests a prefix. It pins
    // the key names and their order, on which saved games depend.
    EXPECT_EQ(text.rfind("{\"private_ad\":[{\"id\":0,\"totalNumber\":40,\"girdPositionShowClueNumber\":{\"x\":0,\"y\":0}", 0), 0u)
        << text;
    const auto loaded = KillerCagesData::Load(text, 2, Digit);
    ASSERT_TRUE(loaded.has_value());
    // The stored 40 is replaced by 3 + 8 = 11 from the digits passed to Load.
    EXPECT_EQ((*loaded)[0].totalNumber, 11);
    EXPECT_EQ((*loaded)[1].cellsGridPosition, TWO_CAGES[1]);

    auto cagesText = [](std::vector<Cage> cages) {
        // The constant digit only serves to build the text. Load works from its own digit
        // function, so these cases are about which cells the cages cover: each cell of the board
        // exactly once.
        return KillerCagesData::ToJson(KillerCagesData::RegisterCellsKiller(cages, [](int, int) { return 1; }));
    };
    struct Case {
        const char* name;
        std::string text;
        int side = 2;
    };
    const Case refused[] = {
        {"nothing stored", ""},
        {"not JSON", "{cages"},
        {"no cage array", "{\"private_ad\":3}"},
        {"an empty array", "{\"private_ad\":[]}"},
        {"a cell left out", cagesText({{{0, 0}, {0, 1}}, {{1, 0}}})},
        {"a cell twice", cagesText({{{0, 0}, {0, 1}}, {{0, 1}, {1, 0}, {1, 1}}})},
        {"a cell off the board", cagesText({{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}, {2, 0}}})},
        {"a board of another size", text, 3},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(KillerCagesData::Load(c.text, c.side, Digit).has_value());
    }
    // A cage over two equal digits does not fit this record.
    EXPECT_FALSE(KillerCagesData::Load(cagesText({{{0, 0}, {1, 1}}, {{0, 1}, {1, 0}}}), 2,
                                       [](int x, int y) { return x == y ? 4 : x + 1; })
                     .has_value());
}

TEST(FrozenIceSaved, RoundTripsBothListsAndMendsWhatIsOutOfRange) {
    const SudokuBoardCreator::BoardGeometry board(3, 3);
    std::vector<bool> toSolve(81, true);
    // Index 5 is the cell (0, 5), the only clue on this board.
    toSolve[5] = false;
    // The first list is the ice as it is now, the second as it was drawn. The thawed cell (2, 3)
    // stays in the first list with thickness 0, so both lists keep the same cells.
    FrozenIceData::Ice ice{{{1, 0, 1}, {0, 2, 3}}, {{3, 0, 1}, {2, 2, 3}}};
    const std::string text = FrozenIceData::ToJson(ice);
    const auto loaded = FrozenIceData::Load(text, toSolve, board);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->now, ice.now);
    EXPECT_EQ(loaded->origin, ice.origin);

    FrozenIceData::Ice bad{{{9, 0, 1}, {1, 0, 5}}, {{3, 0, 1}, {-4, 8, 8}}};
    const auto mended = FrozenIceData::Load(FrozenIceData::ToJson(bad), toSolve, board);
    ASSERT_TRUE(mended.has_value());
    // The thickness 9 comes down to 3, and the entry on the clue (0, 5) goes. The two lists are
    // mended separately: in the other one -4 rises to 0.
    EXPECT_EQ(mended->now, (std::vector<CellFrozen>{{3, 0, 1}})) << "thickness clamped, the clue dropped";
    EXPECT_EQ(mended->origin, (std::vector<CellFrozen>{{3, 0, 1}, {0, 8, 8}}));

    // Without present ice there is nothing to save, even if the original list has entries. The
    // empty text is in turn read as no saved ice.
    EXPECT_EQ(FrozenIceData::ToJson({{}, ice.origin}), "");
    for (const char* unreadable : {"", "[]", "{\"private_ad\":[\"{}\"]}", "{\"private_ad\":[\"x\",\"y\"]}"})
        EXPECT_FALSE(FrozenIceData::Load(unreadable, toSolve, board).has_value()) << unreadable;
}

TEST(ExploreSchedule, EvenDaysAreKillerAndOddDaysFrozenUnlessReversed) {
    EXPECT_EQ(ExploreSchedule::VariantOfDay(14, false), SudokuModeName::Killer);
    EXPECT_EQ(ExploreSchedule::VariantOfDay(15, false), SudokuModeName::Frozen);
    // The flag swaps the two variants: day 14 is even and would be Killer, but reversed it is
    // Frozen.
    EXPECT_EQ(ExploreSchedule::VariantOfDay(14, true), SudokuModeName::Frozen);
    EXPECT_EQ(ExploreSchedule::LevelResumeKey(SudokuModeName::Frozen), "Explore_Frozen_gameMode");
    EXPECT_EQ(ExploreSchedule::VariantDataKey(SudokuModeName::Killer), "Explore_Killer");
}
