// The move handlers' edge cases: what each move does to the record, the
// views, the undo stack and the board's hooks.
#include "BoardTestSupport.h"
#include "board/CellColor.h"
#include "board/SudokuOutputFillNumberNote.h"
#include "shared/BoxedValues.h"

namespace boardtest {
namespace {

// Counts the hooks the board raises, so a test can check what a move reported as well as what it
// changed.
class BoardMovesTest : public BoardFixture {
public:
    void SetUp() override {
        BoardFixture::SetUp();
        // Without the light a hint is written during the call itself, so the tests can check its
        // result on the next line.
        Output().effectHintPool = nullptr;
        Output().onFillNumberWrong.Bind([this] { ++wrongRaised; });
        Output().onEraserClickedExtended.Bind([this] { ++eraseRaised; });
        Output().onUsedHintFailed.Bind([this] { ++hintFailed; });
        Output().onCellSelectedNull.Bind([this] { ++noSelection; });
        // The second boxed value tells whether the board is complete. An undo that empties a cell
        // raises this hook too, so an entry here does not prove that a correct number was placed.
        Output().onFillNumberCorrect.Bind([this](const std::any& param) {
            const auto& values = std::any_cast<const BoxedValues&>(param);
            correctRaised.push_back(std::any_cast<bool>(values[1]));
        });
        // The modes are fixed before the game starts, so the expected results do not rest on
        // default or stored settings.
        SetNotesMode(false);
        SetSetting(ResourcesPathGame::ENABLED_PREVENT_MISTAKES_NOTE_SAVE_AND_LOAD_DATA, false);
        SetSetting(ResourcesPathGame::ENABLED_AUTO_REMOVE_NOTES_SAVE_AND_LOAD_DATA, false);
        StartGame();
    }
    std::size_t Undos() { return Record().undoStack.size(); }

    int wrongRaised = 0;
    int eraseRaised = 0;
    int hintFailed = 0;
    int noSelection = 0;
    std::vector<bool> correctRaised;
};

// (0, 1) is a cell to solve; (0, 0) is a clue.
struct MoveCase {
    const char* name;
    // Runs before the counters are cleared and the undo stack is measured, so its own hooks and
    // entries do not count.
    std::function<void(BoardMovesTest&)> before;
    std::function<void(BoardMovesTest&)> move;
    int number;  // what (0, 1) shows afterwards: -1 none, 0 its solution, 1 the wrong digit
    std::vector<int> notes;
    // Negative when the move takes entries away, as an undo or a hint on a changed cell does. A
    // move that pushes one entry and undoes it again gives 0.
    int undoDelta;  // undo entries added by the move
    int wrongHooks;
    int eraseHooks;
};

// The parameter is an index into MoveCases, and the row's name reaches a failure message through
// SCOPED_TRACE.
class MoveTable : public BoardMovesTest, public ::testing::WithParamInterface<int> {};

std::vector<MoveCase> MoveCases() {
    // Place leaves (0, 1) selected, and the erase and hint rows rely on that. Lambdas that use
    // this one capture it by value, because they run after MoveCases has returned.
    auto wrong = [](BoardMovesTest& t) { t.Place(0, 1, t.WrongDigit(0, 1)); };
    auto right = [](BoardMovesTest& t) { t.Place(0, 1, t.Correct(0, 1)); };
    auto none = [](BoardMovesTest&) {};
    return {
        {"wrong digit again erases it", wrong, wrong, -1, {}, 1, 0, 1},
        {"wrong digit a third time counts again",
         [wrong](BoardMovesTest& t) {
             // The first call shows the digit and the second takes it off, so the measured third
             // call starts on an empty cell and counts as a new mistake.
             wrong(t);
             wrong(t);
         },
         wrong,
         1,
         {},
         1,
         1,
         0},
        {"any digit on a correct cell changes nothing", right, wrong, 0, {}, 0, 0, 0},
        {"erase on a correct number does nothing",
         right,
         [](BoardMovesTest& t) { t.Output().OnEraserClicked(); },
         0,
         {},
         0,
         0,
         0},
        {"erase on an empty cell pushes no entry",
         none,
         [](BoardMovesTest& t) {
             // Nothing has been placed here, so the cell must be selected first; otherwise the
             // erase would raise the hook for a missing selection instead of its own.
             t.Select(0, 1);
             t.Output().OnEraserClicked();
         },
         -1,
         {},
         0,
         0,
         1},
        {"erase on a wrong cell",
         wrong,
         [](BoardMovesTest& t) { t.Output().OnEraserClicked(); },
         -1,
         {},
         1,
         0,
         1},
        {"note twice disappears",
         [](BoardMovesTest& t) { t.Note(0, 1, 4); },
         [](BoardMovesTest& t) { t.Note(0, 1, 4); },
         -1,
         {},
         1,
         0,
         0},
        {"note on a wrong number removes it",
         wrong,
         [](BoardMovesTest& t) { t.Note(0, 1, 4); },
         -1,
         {4},
         1,
         0,
         0},
        {"note on a correct number removes it",
         right,
         [](BoardMovesTest& t) { t.Note(0, 1, 4); },
         -1,
         {4},
         1,
         0,
         0},
        {"a number hides the notes",
         [](BoardMovesTest& t) {
             // Two notes, but placing the number over them adds a single undo entry that covers
             // the whole list.
             t.Note(0, 1, 4);
             t.Note(0, 1, 2);
         },
         wrong,
         1,
         {},
         1,
         1,
         0},
        {"undo of a note restores the previous list",
         [](BoardMovesTest& t) {
             // Each note pushes its own entry, so one undo goes back from {4, 2} to {4} and takes
             // one entry away.
             t.Note(0, 1, 4);
             t.Note(0, 1, 2);
         },
         [](BoardMovesTest& t) { t.Output().OnUndoClicked(); },
         -1,
         {4},
         -1,
         0,
         0},
        {"undo of a note on a number gives the number back",
         wrong,
         [](BoardMovesTest& t) {
             // The note pushes an entry and the undo takes it back, so the stack ends as it began.
             // Putting the wrong digit back raises the wrong hook, which is the one counted here.
             t.Note(0, 1, 4);
             t.Output().OnUndoClicked();
         },
         1,
         {},
         0,
         1,
         0},
        {"undo of the first note on an empty cell leaves no note",
         none,
         [](BoardMovesTest& t) {
             t.Note(0, 1, 4);
             t.Output().OnUndoClicked();
         },
         -1,
         {},
         0,
         0,
         0},
        {"undo of a number over notes gives the notes back",
         [](BoardMovesTest& t) {
             // Entered as 4 and then 2, so the restored list shows that the order of entry is kept
             // and not sorted.
             t.Note(0, 1, 4);
             t.Note(0, 1, 2);
         },
         [wrong](BoardMovesTest& t) {
             // The one wrong hook in this row comes from placing the digit; giving the notes back
             // raises none.
             wrong(t);
             t.Output().OnUndoClicked();
         },
         -1,
         {4, 2},
         0,
         1,
         0},
        {"undo of a correct placement keeps the number",
         right,
         [](BoardMovesTest& t) { t.Output().OnUndoClicked(); },
         0,
         {},
         -1,
         0,
         0},
        {"undo of an erase restores the wrong digit",
         [wrong](BoardMovesTest& t) {
             // Two entries are on the stack before the measured undo, one for the digit and one
             // for its erase. Undoing the erase leaves the first and raises the wrong hook again.
             wrong(t);
             t.Output().OnEraserClicked();
         },
         [](BoardMovesTest& t) { t.Output().OnUndoClicked(); },
         1,
         {},
         -1,
         1,
         0},
        {"undo with an empty stack does nothing",
         none,
         [](BoardMovesTest& t) { t.Output().OnUndoClicked(); },
         -1,
         {},
         0,
         0,
         0},
        {"hint on a wrong cell writes the solution and drops its entries",
         wrong,
         [](BoardMovesTest& t) { t.Output().OnHintBooster(); },
         0,
         {},
         -1,
         0,
         0},
        {"hint on a noted cell drops the notes",
         [](BoardMovesTest& t) { t.Note(0, 1, 4); },
         [](BoardMovesTest& t) { t.Output().OnHintBooster(); },
         0,
         {},
         -1,
         0,
         0},
    };
}

TEST_P(MoveTable, LeavesCellUndoStackAndHooksAsExpected) {
    const MoveCase c = MoveCases()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(c.name);
    c.before(*this);
    // Converted to int because the difference can be negative: going from two entries to one must
    // give -1, while an unsigned subtraction would wrap round.
    const auto undosBefore = static_cast<int>(Undos());
    // Cleared between the two steps, so that a wrong digit placed as preparation is not taken for
    // a result of the move.
    wrongRaised = eraseRaised = 0;
    c.move(*this);
    // Turns the row's code into a digit of the current board: -1 stays -1, 0 becomes the solution
    // of (0, 1), and 1 its wrong digit.
    const int expected = c.number < 0 ? -1 : c.number == 0 ? Correct(0, 1) : WrongDigit(0, 1);
    EXPECT_EQ(Record().GetNumberToCellOutput(0, 1), expected);
    EXPECT_EQ(Record().SearchCellData(0, 1).notesNumber, c.notes);
    EXPECT_EQ(static_cast<int>(Undos()) - undosBefore, c.undoDelta);
    EXPECT_EQ(wrongRaised, c.wrongHooks);
    EXPECT_EQ(eraseRaised, c.eraseHooks);
    EXPECT_EQ(BoardDisagreement(), "");
}

// The range is taken from the table's size, so a row added to MoveCases is run without a change
// here.
INSTANTIATE_TEST_SUITE_P(Moves, MoveTable, ::testing::Range(0, static_cast<int>(MoveCases().size())));

TEST_F(BoardMovesTest, ClueRefusesEraseHintAndNotes) {
    Select(0, 0);
    Output().OnEraserClicked();
    Output().OnHintBooster();
    Note(0, 0, 3);
    Output().FillNumberToCell(WrongDigit(0, 0));
    EXPECT_EQ(eraseRaised, 0);
    // The hint reports its refusal through a hook, while the refused erase stays silent.
    EXPECT_EQ(hintFailed, 1);
    EXPECT_EQ(Undos(), 0u);
    EXPECT_EQ(BoardDisagreement(), "");
}

TEST_F(BoardMovesTest, NoSelectionRaisesItsHookForPlaceEraseAndHint) {
    Selection().ReturnDefaultAllCells();
    Output().FillNumberToCell(3);
    Output().OnEraserClicked();
    Output().OnHintBooster();
    EXPECT_EQ(noSelection, 3);
    EXPECT_EQ(Undos(), 0u);
}

TEST_F(BoardMovesTest, UndoOfTheFirstDigitReportsAnEmptyCellAsNotCompleted) {
    Place(0, 1, WrongDigit(0, 1));
    // Drops what the placement may have raised, so the single false below comes from the undo.
    correctRaised.clear();
    Output().OnUndoClicked();
    EXPECT_EQ(correctRaised, std::vector<bool>{false});
    EXPECT_EQ(Record().GetCellType(0, 1), CellType::Empty);
}

TEST_F(BoardMovesTest, LastCorrectNumberOrHintCompletesTheBoard) {
    // Fills 71 cells: the 81 less the nine diagonal clues and (8, 7), which is left for the move
    // that completes the board.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (r != c && !(r == 8 && c == 7)) Place(r, c, Correct(r, c));
    // The last gap holds a wrong digit and stays selected, so the hint has to replace a number and
    // then find the board complete.
    Place(8, 7, WrongDigit(8, 7));
    correctRaised.clear();
    Output().OnHintBooster();
    EXPECT_EQ(correctRaised, std::vector<bool>{true});
}

TEST_F(BoardMovesTest, PreventMistakesRefusesADigitOfTheAreaAndFlashesItsCells) {
    SetSetting(ResourcesPathGame::ENABLED_PREVENT_MISTAKES_NOTE_SAVE_AND_LOAD_DATA, true);
    int refused = 0;
    board->NoteStep().onIncorrectNumberCellNote.Bind([&](int) { ++refused; });
    std::vector<ICell::CellAnimationName> flashed;
    ICell::CellAnimationListener listener(engine::NewListenerToken(),
                                          [&](ICell::CellAnimationName name) { flashed.push_back(name); });
    // Listens on the clue in the corner, which is the cell that makes the first note below
    // impossible.
    Cell(0, 0).SubscribeCellAnimationExtended(listener);
    const int clue = Record().GetNumberToCellOutput(0, 0);
    Note(0, 5, clue);  // the clue of its row
    // The setting guards notes and not numbers, so this wrong digit is accepted and stays on the
    // cell.
    Place(3, 4, WrongDigit(3, 4));
    Note(3, 4, WrongDigit(3, 4));  // the digit the selected cell itself shows
    EXPECT_EQ(refused, 2);
    EXPECT_TRUE(Record().SearchCellData(0, 5).notesNumber.empty());
    EXPECT_EQ(Record().GetNumberToCellOutput(3, 4), WrongDigit(3, 4));
    // One flash for two refusals: (0, 0) shares no row, column or box with (3, 4), so the second
    // refusal does not reach it.
    EXPECT_EQ(flashed, std::vector<ICell::CellAnimationName>{ICell::CellAnimationName::CellNoteIncorrect});
    EXPECT_EQ(BoardDisagreement(), "");
}

TEST_F(BoardMovesTest, AutoRemoveNotesClearsTheDigitAroundACorrectNumberOnly) {
    SetSetting(ResourcesPathGame::ENABLED_AUTO_REMOVE_NOTES_SAVE_AND_LOAD_DATA, true);
    const int digit = Correct(1, 2);
    Note(1, 5, digit);  // same row
    Note(6, 2, digit);  // same column
    Note(2, 0, digit);  // same box
    Note(5, 4, digit);  // unrelated
    // A wrong number comes first and the note must survive it. The clearing starts with the
    // correct number and takes that digit from its row, column and box.
    Place(1, 2, WrongDigit(1, 2));
    EXPECT_EQ(Record().SearchCellData(1, 5).notesNumber, std::vector<int>{digit});
    Place(1, 2, Correct(1, 2));
    for (auto [r, c] : {std::pair{1, 5}, {6, 2}, {2, 0}})
        EXPECT_TRUE(Record().SearchCellData(r, c).notesNumber.empty()) << r << "," << c;
    EXPECT_EQ(Record().SearchCellData(5, 4).notesNumber, std::vector<int>{digit});
    EXPECT_EQ(BoardDisagreement(), "");
}

TEST_F(BoardMovesTest, HintWithItsLightLandsOnTheHintedCellEvenAfterTheSelectionMoves) {
    // Puts back the pool that SetUp removed, so the hint runs with its light and lands some frames
    // later.
    Output().effectHintPool = &board->HintPool();
    int spent = 0;
    Output().onUsedHintSuccess.Bind([&] { ++spent; });
    Select(2, 5);
    Output().OnHintBooster();
    Output().OnHintBooster();  // a second tap during the light spends nothing
    Select(6, 1);
    // Still empty while the light runs. The number is written when it lands, on the cell that was
    // selected when the hint was asked for.
    EXPECT_EQ(Record().GetNumberToCellOutput(2, 5), -1);
    // Thirty frames of 0.05 give the light 1.5 seconds to land.
    Frames(30, 0.05f);
    EXPECT_EQ(spent, 1);
    EXPECT_EQ(Record().GetNumberToCellOutput(2, 5), Correct(2, 5));
    EXPECT_EQ(Record().GetNumberToCellOutput(6, 1), -1);
    EXPECT_EQ(BoardDisagreement(), "");
}

TEST_F(BoardMovesTest, ResumedGameShowsStoredNotesInTheirOrder) {
    // The moves are made on a record outside the board, as in a saved game. LoadGame takes no
    // argument, so the holder must have the record before the call.
    auto record = std::make_shared<SudokuLevelData>(DiagonalCluesLine());
    record->FillNumberToCellNote(4, 7, 8);
    record->FillNumberToCellNote(4, 7, 2);
    record->FillNumberToCellNote(4, 7, 5);
    record->PlaceNumberToCellOutput(7, 1, record->GetCorrectNumber(7, 1));
    holder->SetValue(record);
    board->LoadGame();
    // The notes were stored as 8, 2, 5 and must come back that way; a sorted list would fail.
    EXPECT_EQ(Cell(4, 7).GetNumbersNote(), (std::vector<int>{8, 2, 5}));
    EXPECT_EQ(Cell(7, 1).NumberOnCell(), record->GetCorrectNumber(7, 1));
    EXPECT_EQ(BoardDisagreement(), "");
}

TEST_F(BoardMovesTest, NewGameOnTheSameViewsLeavesNoTrace) {
    Note(0, 1, 4);
    Place(5, 2, WrongDigit(5, 2));
    // A locked cell is left behind on purpose: the next game must make it clickable again.
    Cell(5, 2).SetCellCanClicked(false);
    // The clues move to the other diagonal, so old clue cells such as (0, 0) must now be empty.
    StartGame(LevelLine([](int r, int c) { return r == 8 - c; }));
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            auto& cell = Cell(r, c);
            EXPECT_TRUE(cell.CellCanClicked());
            EXPECT_EQ(cell.GetCellColor()->CurrentColorType(), ICell::CellColorType::Default_BKG);
            EXPECT_EQ(cell.NumberOnCell(), r == 8 - c ? Record().GetNumberToCellOutput(r, c) : -1);
            EXPECT_TRUE(cell.GetNumbersNote().empty());
        }
    }
    // The views are used again for the second game, so the list must stay at 81 and not grow to
    // 162.
    EXPECT_EQ(Output().allCellsOutput.size(), 81u);
}

}  // namespace
}  // namespace boardtest
