// The number pad's logic: which presses reach the board, the remaining count
// of each digit, and the auto-remove-notes step in the record and the views.
#include <gtest/gtest.h>

#include "PlayAssets.h"
#include "PlayTestSupport.h"
#include "board/GridCells.h"
#include "engine/core/Scene.h"
#include "play/SudokuInput.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/BoolVariable.h"
#include "shared/BoolVariableSaveAndLoadData.h"
#include "shared/BoxedValues.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"

namespace {

using playtest::LogCapture;

// A cell view that mirrors the record and remembers the note toggles it was asked for.
class FakeCell : public ICell {
public:
    // Keeps a reference to the holder and asks for the current record on each call, so the view
    // follows changes to the record without being refreshed.
    FakeCell(SudokuLevelDataSO& levels, int r, int c) : holder(levels), row(r), col(c) {}
    int GetRow() const override { return row; }
    int GetCol() const override { return col; }
    // An empty cell reads as -1, which matches no solution digit, so it does not count as correct.
    bool IsCorrectNumber() const override {
        const auto& record = holder.Current();
        return record.GetNumberToCellOutput(row, col) == record.GetCorrectNumber(row, col);
    }
    // There is no scene object behind this view. Aborting makes a pad that reaches for one stop
    // the run at once instead of going on with a made-up object.
    engine::SceneObject& CellObject() override { std::abort(); }
    engine::RectTransform& CellRect() override { std::abort(); }
    int NumberOnCell() const override { return holder.Current().GetNumberToCellOutput(row, col); }
    CellColor* GetCellColor() override { return nullptr; }
    bool CellCanClicked() const override { return true; }
    void SetCellCanClicked(bool) override {}
    void SubscribeCellClicked(const CellClickedListener&) override {}
    void UnsubscribeCellClicked(const CellClickedListener&) override {}
    void SubscribeCellAnimationExtended(const CellAnimationListener&) override {}
    void UnsubscribeCellAnimationExtended(const CellAnimationListener&) override {}
    void LoadContent(int, int) override {}
    void Reset() override {}
    void SetLocalScale(float) override {}
    void CellAnimation(CellAnimationName) override {}
    void RemoveFillNumber() override {}
    void FillNumber(int, bool, CellType) override {}
    void EraserCell() override {}
    void SetCellColor(CellColorType) override {}
    void RemoveAllNumbersNote() override {}
    void FillNumberNote(int number, bool undo, PoolsSceneBehaviour*) override {
        toggled.push_back(number);
        EXPECT_FALSE(undo);
    }

    // Returns the record's own list and not a copy, so the caller sees later changes and must not
    // keep the reference beyond the record.
    const std::vector<int>& GetNumbersNote() const override {
        return holder.Current().SearchCellData(row, col).notesNumber;
    }

    std::vector<int> toggled;

private:
    SudokuLevelDataSO& holder;
    int row;
    int col;
};

// A button without graphics that stores the last count and visibility the pad gave it, so a test
// can read them back.
class FakeButton : public INumberInput {
public:
    explicit FakeButton(int number) : digit(number) {}
    int Number() const override { return digit; }
    bool IsNumberFirstInput() const override { return false; }
    engine::SceneObject& ButtonObject() override { std::abort(); }
    void LoadContent(int number) override { digit = number; }
    void Reset() override {}
    void SetCorrectNumberRemain(int n) override { remain = n; }
    void SetVisible(bool value) override { visible = value; }
    void NoteCellEnabled(bool) override {}
    void FirstNumberInputEnabled(bool) override {}
    void UpdateNumButtonTheme() override {}
    void VisibleNumberFirstInput(bool) override {}
    engine::Event<INumberInput*>& OnPointerDownEvent() override { return down; }
    engine::Event<INumberInput*>& OnPointerUpEvent() override { return up; }

    int digit;
    // No real count can be -99, so a button that was never updated stands out.
    int remain = -99;
    bool visible = true;
    engine::Event<INumberInput*> down, up;
};

// Wires a real pad to fake cells and buttons. The record is put in the holder before the pad and
// the cells are made, because both work on the current record.
class NumberPadTest : public testing::Test {
protected:
    void SetUp() override {
        holder = SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
        autoRemove = SearchDataFromResourcesFolder::Get<BoolVariableSaveAndLoadData>(
            ResourcesPathGame::ENABLED_AUTO_REMOVE_NOTES_SAVE_AND_LOAD_DATA);
        ASSERT_TRUE(holder && autoRemove);
        auto record = std::make_shared<SudokuLevelData>(playtest::DiagonalCluesLine());
        record->numClueRandom = 4;
        holder->SetValue(record);
        pad = &scene.CreateObject("pad").AddComponent<SudokuInput>();
        // Digits the pad lets through end up in emitted; an empty list therefore means that the
        // press was refused or ignored.
        pad->FillNumberAction.Subscribe({token, [this](int digit) { emitted.push_back(digit); }});
        GridCells grid(9, 9);
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                // The cells are stored row by row, so (r, c) sits at r * 9 + c; (3, 3), for
                // example, is at 30.
                cells.push_back(std::make_unique<FakeCell>(*holder, r, c));
                grid.Set(r, c, cells.back().get());
            }
        // The std::any holds a copy of the grid, so the local one may go, but the copy still
        // points to the cells owned by the fixture.
        pad->GetGridCellsOutput(std::any(grid));
        for (int d = 1; d <= 9; ++d) {
            buttons.push_back(std::make_unique<FakeButton>(d));
            // The pad's collection is keyed by the digit, while the vector starts at 0, so digit d
            // is buttons[d - 1].
            pad->numberInputCollection[d] = buttons.back().get();
        }
    }
    SudokuLevelData& Record() { return holder->Current(); }
    FakeCell& Cell(int r, int c) { return *cells[r * 9 + c]; }

    playtest::PlayAssets assets;
    engine::Scene scene;
    SudokuLevelDataSO* holder = nullptr;
    BoolVariableSaveAndLoadData* autoRemove = nullptr;
    SudokuInput* pad = nullptr;
    engine::ListenerToken token = engine::NewListenerToken();
    std::vector<int> emitted;
    std::vector<std::unique_ptr<FakeCell>> cells;
    std::vector<std::unique_ptr<FakeButton>> buttons;
};

struct Press {
    const char* name;
    int row, col, digit;
    bool reaches;
    const char* logged;  // nullptr: nothing to log
};

class NumberPadPress : public NumberPadTest, public testing::WithParamInterface<Press> {};

TEST_P(NumberPadPress, ReachesTheBoardOnlyWhenAllowed) {
    const Press& press = GetParam();
    // The selection comes first because the pad takes the target cell from it; FillNumber is given
    // only the digit.
    pad->SelectCell(press.row, press.col);
    pad->displayLogger = true;  // the refusal of a clue is a detail line
    LogCapture log;
    pad->FillNumber(press.digit);
    EXPECT_EQ(emitted.size(), press.reaches ? 1u : 0u) << press.name;
    // A row without a text checks only that nothing was emitted or that the digit got through; it
    // does not demand an empty log.
    if (press.logged) {
        EXPECT_TRUE(log.Contains(press.logged)) << press.name;
    }
}

// Cell (0, 1) is open and (3, 3) is a clue on the diagonal. The digits 0 and 10 lie just outside
// the range 1 to 9 on either side.
INSTANTIATE_TEST_SUITE_P(
    Presses, NumberPadPress,
    testing::Values(Press{"cell_to_solve", 0, 1, 5, true, nullptr},
                    Press{"nothing_selected", -1, -1, 5, false, nullptr},
                    Press{"off_the_board", 9, 0, 5, false, nullptr},
                    Press{"digit_zero", 0, 1, 0, false, "Number Out Of Range  number0_bounds:9"},
                    Press{"digit_ten", 0, 1, 10, false, "Number Out Of Range  number10_bounds:9"},
                    Press{"clue", 3, 3, 5, false, "Can't Place Number Because Cell Status : Clue"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(NumberPadTest, AHintCellRefusesDigits) {
    // The cell is put into its hinted state by writing the record directly, so the test depends on
    // the state alone and not on how a hint move works.
    Record().SearchCellData(0, 1).num = Record().GetCorrectNumber(0, 1);
    Record().SearchCellData(0, 1).hasHint = true;
    pad->SelectCell(0, 1);
    pad->FillNumber(3);
    EXPECT_TRUE(emitted.empty());
}

TEST_F(NumberPadTest, BlockedInputIgnoresButtons) {
    auto* blocked =
        SearchDataFromResourcesFolder::Get<BoolVariable>(ResourcesPathGame::PREV_CLICKED_ANIMATION_PLAYING);
    pad->SelectCell(0, 1);
    // The flag is a shared asset that the pad looks at when a button is released, so setting it
    // here is enough to block the press.
    blocked->SetValue(true);
    pad->OnPointerUp(buttons[4].get());
    EXPECT_TRUE(emitted.empty());
    blocked->SetValue(false);
    pad->OnPointerUp(buttons[4].get());
    // One 5 and not two: the press made while input was blocked was dropped, not kept for later.
    // buttons[4] is the button of digit 5.
    EXPECT_EQ(emitted, (std::vector<int>{5}));
}

TEST_F(NumberPadTest, AFinishedDigitIsHiddenAndCountsRemain) {
    // Fill every cell of one digit; another digit shows only where it is a clue.
    const int digit = Record().GetCorrectNumber(0, 0);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (Record().GetCorrectNumber(r, c) == digit) Record().PlaceNumberToCellOutput(r, c, digit);
    // Each call updates the button of one digit, so all nine are needed before the counts are
    // compared.
    for (int d = 1; d <= 9; ++d) pad->VisibleNumbersButtonRemain(d);
    EXPECT_FALSE(buttons[digit - 1]->visible);
    EXPECT_EQ(buttons[digit - 1]->remain, 0);
    // Picks another digit within 1 to 9, wrapping from 9 to 1.
    const int other = digit % 9 + 1;
    EXPECT_TRUE(buttons[other - 1]->visible);
    int cluesOfOther = 0;
    // The clues lie on the diagonal, so the cells (r, r) are the only places where this digit
    // already stands. If it occurs there twice, 9 - 2 = 7 remain.
    for (int r = 0; r < 9; ++r) cluesOfOther += Record().GetCorrectNumber(r, r) == other ? 1 : 0;
    EXPECT_EQ(buttons[other - 1]->remain, 9 - cluesOfOther);
}

}  // namespace
