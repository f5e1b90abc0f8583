// Selection backgrounds under the two highlight settings, the area scan, and
// the board animations (completion waves, exit order and fade, solved flash).
#include <functional>

#include "BoardTestSupport.h"
#include "board/CellColor.h"
#include "board/CellOutput.h"
#include "board/CellOutputLook.h"
#include "board/SudokuOutputGridCellsAnimation.h"
#include "board/SudokuOutputWinAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "variants/CellsKillerAroundCellSelected.h"

namespace boardtest {
namespace {

using Bkg = ICell::CellColorType;

class BoardSelectionTest : public BoardFixture {
public:
    void SetUp() override {
        BoardFixture::SetUp();
        Output().effectHintPool = nullptr;
        SetNotesMode(false);
        StartGame();
    }
    Bkg Color(int row, int col) { return Cell(row, col).GetCellColor()->CurrentColorType(); }
    // Places `digit` where it is correct in row 0 (right of (0, 1)); gives its column, or -1.
    int PlaceWrongDigitOfCellInItsRow(int digit) {
        // Columns 0 and 1 are left out: the first is a clue and the second is the cell under test.
        // A digit that belongs in (0, 0) therefore gives -1, and the callers assert against it.
        int column = -1;
        for (int c = 2; c < 9; ++c)
            if (Correct(0, c) == digit) column = c;
        if (column >= 0) Place(0, column, digit);
        return column;
    }
    void Highlights(bool region, bool sameNumber) {
        SetSetting(ResourcesPathGame::ENABLED_REGION_HIGHLIGHT_SAVE_AND_LOAD_DATA, region);
        SetSetting(ResourcesPathGame::ENABLED_HIGHLIGHT_SAME_NUMBER_SAVE_AND_LOAD_DATA, sameNumber);
    }
    // Counts Completed animations per cell.
    void CountCompleted() {
        // The listeners stay on the cells and keep adding to the map, so a test clears it before
        // the move it wants to measure.
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                Cell(r, c).SubscribeCellAnimationExtended(
                    {engine::NewListenerToken(), [this, r, c](ICell::CellAnimationName name) {
                         if (name == ICell::CellAnimationName::Completed) ++completed[{r, c}];
                     }});
    }
    std::map<std::pair<int, int>, int> completed;
};

struct SelectionCase {
    bool region;
    bool sameNumber;
    Bkg selected;   // the selected cell (4, 4), a clue
    Bkg area;       // (4, 0): its row
    Bkg sameDigit;  // a placed cell outside the area that shows the selected digit
    Bkg other;      // a cell outside the area with another digit
};

class SelectionTable : public BoardSelectionTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionTable, PaintsTheBoardAsTheSettingsSay) {
    const SelectionCase c = GetParam();
    Highlights(c.region, c.sameNumber);
    // A cell outside the area showing the selected clue's digit.
    const int digit = Record().GetNumberToCellOutput(4, 4);
    // Leaving out the middle three rows and columns keeps the cell clear of the row, column and
    // box of (4, 4). The diagonal is left out because its cells are clues. The break ends the
    // inner loop, and the found row ends the outer one.
    int sameRow = -1, sameCol = -1;
    for (int r = 0; r < 9 && sameRow < 0; ++r)
        for (int col = 0; col < 9; ++col)
            if (r / 3 != 1 && col / 3 != 1 && Correct(r, col) == digit && r != col) {
                sameRow = r;
                sameCol = col;
                break;
            }
    ASSERT_GE(sameRow, 0);
    Place(sameRow, sameCol, digit);
    // Selected last, because placing the digit has moved the selection to that cell.
    Select(4, 4);
    EXPECT_EQ(Color(4, 4), c.selected);
    EXPECT_EQ(Color(4, 0), c.area);
    EXPECT_EQ(Color(sameRow, sameCol), c.sameDigit);
    // Picks a row and a column that the placed cell does not use: (8, 1) normally, and (7, 2) when
    // the placed cell is (8, 1). The possible cells lie outside the area of (4, 4) and off the
    // diagonal of clues.
    const int otherRow = sameRow == 8 ? 7 : 8;
    const int otherCol = sameCol == 1 ? 2 : 1;
    if (Cell(otherRow, otherCol).NumberOnCell() != digit) {
        EXPECT_EQ(Color(otherRow, otherCol), c.other);
    }
}

// Either highlight on its own still paints the area. The digit's repeats outside it need the
// same-number setting.
INSTANTIATE_TEST_SUITE_P(
    Settings, SelectionTable,
    ::testing::Values(SelectionCase{true, true, Bkg::MainSelected_BKG, Bkg::SubSelected_BKG,
                                    Bkg::Highlight_BKG, Bkg::Default_BKG},
                      SelectionCase{false, true, Bkg::MainSelected_BKG, Bkg::SubSelected_BKG,
                                    Bkg::Highlight_BKG, Bkg::Default_BKG},
                      // The selected cell keeps its mark with either highlight off, or both.
                      SelectionCase{true, false, Bkg::MainSelected_BKG, Bkg::SubSelected_BKG,
                                    Bkg::Default_BKG, Bkg::Default_BKG},
                      SelectionCase{false, false, Bkg::MainSelected_BKG, Bkg::Default_BKG, Bkg::Default_BKG,
                                    Bkg::Default_BKG}));

// A wrong number in the area keeps the wrong colour: the area's colour would hide the
// warning where the player looks. Its digit differs from the selected clue's, so only the
// area paints it.
struct WrongInAreaCase {
    bool region;
    bool sameNumber;
    Bkg wrongCell;  // (4, 0), in the row of the selected clue (4, 4)
};

class WrongInArea : public BoardSelectionTest, public ::testing::WithParamInterface<WrongInAreaCase> {
public:
    // A wrong digit for (4, 0) that is not the digit of the clue at (4, 4).
    int WrongDigitBesideTheClue() {
        int digit = WrongDigit(4, 0);
        // Steps to the next digit, with 9 going round to 1. The clue is tested first and the
        // solution second: with clue 5, solution 6 and wrong digit 5 the steps give 6 and then 7.
        // The second step cannot come back to the clue, since it lies two digits further on.
        if (digit == Record().GetNumberToCellOutput(4, 4)) digit = digit % 9 + 1;
        if (digit == Correct(4, 0)) digit = digit % 9 + 1;
        return digit;
    }
};

TEST_P(WrongInArea, KeepsTheWrongColourOverTheAreaColour) {
    const WrongInAreaCase c = GetParam();
    Highlights(c.region, c.sameNumber);
    Place(4, 0, WrongDigitBesideTheClue());
    // Makes sure the digit really counts as wrong before its colour is judged.
    ASSERT_EQ(Record().GetCellType(4, 0), CellType::Wrong);
    Select(4, 4);
    EXPECT_EQ(Color(4, 0), c.wrongCell);
    EXPECT_EQ(Color(4, 1), c.region || c.sameNumber ? Bkg::SubSelected_BKG : Bkg::Default_BKG)
        << "the rest of the area keeps its colour";
}

INSTANTIATE_TEST_SUITE_P(Settings, WrongInArea,
                         ::testing::Values(WrongInAreaCase{true, true, Bkg::Wrong_BKG},
                                           WrongInAreaCase{false, true, Bkg::Wrong_BKG},
                                           WrongInAreaCase{true, false, Bkg::Wrong_BKG},
                                           // Nothing is highlighted, so nothing is painted.
                                           WrongInAreaCase{false, false, Bkg::Default_BKG}),
                         [](const ::testing::TestParamInfo<WrongInAreaCase>& info) {
                             // Builds names such as RegionNoSameNumber. The test library needs
                             // them unique and made of letters, digits and underscores.
                             return std::string(info.param.region ? "Region" : "NoRegion") +
                                    (info.param.sameNumber ? "SameNumber" : "NoSameNumber");
                         });

// The killer's area is the selected cell's cage: a wrong number in it keeps the wrong colour too.
TEST_F(WrongInArea, KeepsTheWrongColourInTheSelectedCage) {
    Highlights(true, false);
    Place(4, 0, WrongDigitBesideTheClue());
    // The killer's scan is built by hand over the normal board's record and views, so the cage
    // rule can be tested without starting a killer game.
    CellsKillerAroundCellSelected scan;
    scan.Setup(holder->GetValue(), Output().gridCells);
    CellsKiller cage;
    cage.cellsGridPosition = {{4, 4}, {4, 0}, {3, 0}};
    const std::vector<CellsKiller> cages{cage};
    // The three cells share the id 0, the place of the single cage in the list.
    const CellsKillerAroundCellSelected::GroupIds ids{{{4, 4}, 0}, {{4, 0}, 0}, {{3, 0}, 0}};
    scan.LoadContentCellsKiller(&ids, &cages, nullptr);
    scan.CellsAroundSelected(4, 4, &Cell(4, 4));
    EXPECT_EQ(Color(4, 0), Bkg::Wrong_BKG);
    EXPECT_EQ(Color(3, 0), Bkg::SubSelected_BKG);
    // Placing the digit had selected (4, 0) and painted row 4, so the default colour also shows
    // that the scan repaints cells outside the cage.
    EXPECT_EQ(Color(4, 1), Bkg::Default_BKG) << "the row is not the killer's area";
}

TEST_F(BoardSelectionTest, CentreCellAreaHasTwentyOneCellsAndNineOfEachKind) {
    Select(4, 4);
    const CellsAroundData& area = *Selection().cellAroundData;
    // Nine cells of the row, eight more of the column and four more of the box make 21. The lists
    // by kind keep their shared cells, so each of them has nine.
    EXPECT_EQ(area.cells.size(), 21u);
    for (CellsAreaType kind : {CellsAreaType::Row, CellsAreaType::Col, CellsAreaType::Box}) {
        ASSERT_NE(area.Find(kind), nullptr);
        EXPECT_EQ(area.Find(kind)->size(), 9u);
    }
    EXPECT_EQ(area.cellsArea[0].first, CellsAreaType::Row);
}

TEST_F(BoardSelectionTest, WrongSelectedDigitMarksItsRepeatsInTheAreaAndHighlightsTheOthers) {
    Highlights(true, true);
    const int wrong = WrongDigit(0, 1);
    // The same wrong digit again in the row, and a correct one elsewhere.
    const int rowCol = PlaceWrongDigitOfCellInItsRow(wrong);
    ASSERT_GE(rowCol, 0);
    // Rows 3 to 8 of column 4 share no row, column or box with (0, 1). Row 4 is left out because
    // (4, 4) is a clue.
    int far = -1;
    for (int r = 3; r < 9; ++r)
        if (Correct(r, 4) == wrong && r != 4) far = r;
    ASSERT_GE(far, 0);
    Place(far, 4, wrong);
    // Placed last so that (0, 1) is the selected cell when the colours are read. The repeat in its
    // row clashes and is marked wrong, although it is correct there; the distant one is merely
    // highlighted.
    Place(0, 1, wrong);
    EXPECT_EQ(Color(0, 1), Bkg::MainSelected_BKG);
    EXPECT_EQ(Color(0, rowCol), Bkg::Wrong_BKG);
    EXPECT_EQ(Color(far, 4), Bkg::Highlight_BKG);
}

// The clashes of a wrong digit go with it, whether it is erased, taken back or tapped again.
TEST_F(BoardSelectionTest, TheMarksOfAWrongDigitGoWhenTheDigitGoes) {
    Highlights(true, true);
    const int wrong = WrongDigit(0, 1);
    const int rowCol = PlaceWrongDigitOfCellInItsRow(wrong);
    ASSERT_GE(rowCol, 0);
    // Three ways to take the digit off: erase, undo and the same digit again. Each must leave the
    // cell empty, or the next round's Place would remove the digit instead of showing it.
    const std::vector<std::function<void()>> takeAway{[this] { Output().OnEraserClicked(); },
                                                      [this] { Output().OnUndoClicked(); },
                                                      [this, wrong] { Place(0, 1, wrong); }};
    for (std::size_t i = 0; i < takeAway.size(); ++i) {
        SCOPED_TRACE(i);
        Place(0, 1, wrong);
        ASSERT_EQ(Color(0, rowCol), Bkg::Wrong_BKG);
        takeAway[i]();
        EXPECT_EQ(Record().GetNumberToCellOutput(0, 1), -1);
        // Back to the area's colour and not the default, because (0, 1) is still selected.
        EXPECT_EQ(Color(0, rowCol), Bkg::SubSelected_BKG);
        EXPECT_EQ(Color(0, 1), Bkg::MainSelected_BKG);
    }
}

TEST_F(BoardSelectionTest, OnlyTheSelectedCellWearsTheRingWhateverItsColour) {
    // The ring belongs to CellOutput and not to ICell. The cast is unchecked, so it relies on the
    // board being built from CellOutput views.
    auto ringShown = [this](int row, int col) {
        return static_cast<CellOutput&>(Cell(row, col)).selectionRing->ActiveSelf();
    };
    // With both highlights off the area is not painted, and the ring must still mark the selected
    // cell.
    Highlights(false, false);
    Select(2, 3);
    EXPECT_TRUE(ringShown(2, 3));
    EXPECT_EQ(Color(2, 3), Bkg::MainSelected_BKG);
    Select(5, 6);
    EXPECT_FALSE(ringShown(2, 3));
    EXPECT_TRUE(ringShown(5, 6));
    Cell(5, 6).SetCellColor(Bkg::Complete_BKG);  // a completion wave passing over it
    EXPECT_TRUE(ringShown(5, 6));
    Selection().ReturnDefaultAllCells();
    EXPECT_FALSE(ringShown(5, 6));
}

TEST_F(BoardSelectionTest, TappingTheSelectedCellAgainChangesNothing) {
    Highlights(true, true);
    Select(2, 3);
    Select(2, 3);
    EXPECT_FALSE(Logged("Cell Selected Failed 2")) << "a detail, only when the selection asks for them";
    // Turned on after the silent tap has been checked. The next tap on the same cell then logs its
    // row twice and its column twice.
    Selection().displayLogger = true;
    Select(2, 3);
    EXPECT_TRUE(Logged("Cell Selected Failed 2 : 2__2-----3__3"));
    EXPECT_EQ(Color(2, 3), Bkg::MainSelected_BKG);
}

TEST_F(BoardSelectionTest, CompletingRowAndBoxPlaysTwoWavesAndTheSolvingNumberNone) {
    CountCompleted();
    // Row 0 and box 0 all but (0, 1); (1, 0) .. (2, 2) of the box first.
    for (auto [r, c] : std::vector<std::pair<int, int>>{{1, 0}, {1, 2}, {2, 0}, {2, 1}})
        Place(r, c, Correct(r, c));
    // Together with the clues (0, 0), (1, 1) and (2, 2) this leaves (0, 1) as the one gap in both
    // row 0 and box 0.
    for (int c = 2; c < 9; ++c) Place(0, c, Correct(0, c));
    Frames(40, 0.05f);
    // The filling may have started waves of its own; they have had two seconds to end, and their
    // counts are dropped here.
    completed.clear();
    Place(0, 1, Correct(0, 1));
    Frames(40, 0.05f);
    // The cells checked next lie in one completed unit each: (0, 8) in the row, (2, 2) and (1, 1)
    // in the box. They are therefore counted once.
    EXPECT_EQ((completed[{0, 1}]), 4);  // twice per wave, two waves
    EXPECT_EQ((completed[{0, 8}]), 1);
    EXPECT_EQ((completed[{2, 2}]), 1);
    EXPECT_EQ((completed[{1, 1}]), 1);  // the column still has holes
    EXPECT_EQ((completed[{5, 1}]), 0);

    // The lookups above insert a zero entry for a missing cell such as (5, 1), so the map must be
    // cleared before empty() can show that no wave ran.
    completed.clear();
    Place(3, 0, Correct(3, 0));  // its row, column and box stay open
    Frames(20, 0.05f);
    EXPECT_TRUE(completed.empty());

    // Cells already solved are placed again without effect. Afterwards (8, 7) is the one gap, and
    // its number closes a row, a column and a box but must start no wave.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (r != c && !(r == 8 && c == 7)) Place(r, c, Correct(r, c));
    Frames(40, 0.05f);
    completed.clear();
    Place(8, 7, Correct(8, 7));
    Frames(40, 0.05f);
    EXPECT_TRUE(completed.empty());
}

TEST_F(BoardSelectionTest, ExitResetsTheBottomRowFirstAndTheTopRowLast) {
    std::vector<int> resetRows;
    // Column 0 stands for its rows. The row number is captured by value because the loop is over
    // by the time the hooks run.
    for (int r = 0; r < 9; ++r)
        static_cast<CellOutput&>(Cell(r, 0)).onResetExtended.Bind([&resetRows, r] {
            resetRows.push_back(r);
        });
    board->GridAnimation().OnPlayEndGame();
    Frames(30, 0.05f);
    EXPECT_EQ(resetRows, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST_F(BoardSelectionTest, ExitFadesEveryCellOutBeforeAnythingOfItChanges) {
    Frames(20, 0.05f);  // the entry is over
    Place(4, 5, WrongDigit(4, 5));
    Note(2, 3, 6);
    // The -1 means that no reset has been seen. It lets the hook keep the first alpha only, and a
    // cell that is not reset at all fails the check at the end.
    std::vector<float> alphaAtFirstReset(81, -1.0f);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            auto& look = *Cell(r, c).CellObject().GetComponent<CellOutputLook>();
            // The reference stays valid because the vector has its full size from the start. Cell
            // (2, 3) uses entry 21.
            float& seen = alphaAtFirstReset[static_cast<std::size_t>(r * 9 + c)];
            static_cast<CellOutput&>(Cell(r, c)).onResetExtended.Bind([&look, &seen] {
                if (seen < 0) seen = look.group->alpha;
            });
        }
    }
    board->EndGame();
    // One frame is enough to start the exit but not to fade the top row, which waits for the rows
    // below it.
    Frames(1);
    EXPECT_GT(Cell(0, 0).CellObject().GetComponent<CellOutputLook>()->group->alpha, 0.5f)
        << "the top row starts last";
    Frames(20, 0.05f);
    for (std::size_t i = 0; i < alphaAtFirstReset.size(); ++i)
        EXPECT_NEAR(alphaAtFirstReset[i], 0.0f, 0.01f) << "cell " << i / 9 << "," << i % 9;
}

TEST_F(BoardSelectionTest, NewGameDuringTheExitShowsEveryCellWhole) {
    Frames(20, 0.05f);
    // The resting scale is taken after the entry animation, so it is the size the cells must
    // return to.
    const float rest = Cell(8, 8).CellObject().Layout().scale.x;
    board->EndGame();
    Frames(3, 0.05f);  // the bottom rows are fading, the top ones not yet
    // Starts 0.15 seconds into the exit. What is left of that exit must not fade the cells or
    // clear the new clues later, and the two seconds of frames below give it time to show if it
    // did.
    StartGame(LevelLine([](int r, int c) { return r == 8 - c; }));
    Frames(40, 0.05f);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            auto& object = Cell(r, c).CellObject();
            EXPECT_FLOAT_EQ(object.GetComponent<CellOutputLook>()->group->alpha, 1.0f) << r << "," << c;
            EXPECT_FLOAT_EQ(object.Layout().scale.x, rest) << r << "," << c;
            EXPECT_EQ(Cell(r, c).NumberOnCell(), r == 8 - c ? Record().GetNumberToCellOutput(r, c) : -1);
        }
    }
}

TEST_F(BoardSelectionTest, SolvedFlashRunsFromTheMainAntiDiagonalToBothCorners) {
    auto& win = board->WinAnimation();
    // The row and column of these cells add up to 8, from (0, 8) down to (8, 0). The corners have
    // sums 0 and 16, which no other cell shares, so their lists hold one cell.
    const auto first = win.GetCellsCross(0, 8);
    ASSERT_EQ(first.size(), 9u);
    EXPECT_EQ(first.front(), &Cell(0, 8));
    EXPECT_EQ(first.back(), &Cell(8, 0));
    EXPECT_EQ(win.GetCellsCross(0, 0), std::vector<ICell*>{&Cell(0, 0)});
    EXPECT_EQ(win.GetCellsCross(8, 8), std::vector<ICell*>{&Cell(8, 8)});
    int finished = 0;
    win.Play([&] { ++finished; });
    Frames(40, 0.05f);
    // The callback must come once for the whole flash and not once for each diagonal.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Cell(3, 5).CellObject().Name(), "3_5");
}

}  // namespace
}  // namespace boardtest
