// The rules of a move on a level record alone, without a scene: what each
// move changes, what it refuses, which undo entry it leaves, what it completes.
#include <gtest/gtest.h>

#include <functional>

#include "PlayTestSupport.h"
#include "puzzle/SudokuLevelData.h"

namespace {

using playtest::DiagonalCluesLine;
using playtest::LevelLine;

// (0, 1) is a cell to solve; (0, 0) is a clue.
constexpr int ROW = 0;
constexpr int COL = 1;

// Gives each test a fresh record, so moves made in one test or table row cannot leak into another.
SudokuLevelData MakeRecord() {
    SudokuLevelData record(DiagonalCluesLine());
    record.numClueRandom = 2;
    return record;
}

// Reads the solution and not what is on the board, so the answer stays the same whatever has been
// placed.
int Right(const SudokuLevelData& record, int row = ROW, int col = COL) {
    return record.GetCorrectNumber(row, col);
}
// Gives the next digit, wrapping at the end: 3 becomes 4 and 9 becomes 1. The result stays within
// 1 to 9 and differs from the right digit. It is also the same on each call, which the rows that
// place the wrong digit repeatedly rely on.
int Wrong(const SudokuLevelData& record, int row = ROW, int col = COL) {
    return Right(record, row, col) % 9 + 1;
}

using Step = std::function<MoveOutcome(SudokuLevelData&)>;

// This and the helpers below act on the one cell (0, 1) and share the signature of Step, so the
// rule table can chain them by name.
MoveOutcome PlaceWrong(SudokuLevelData& r) {
    return r.Apply(Move::Place(ROW, COL, Wrong(r)));
}
MoveOutcome PlaceRight(SudokuLevelData& r) {
    return r.Apply(Move::Place(ROW, COL, Right(r)));
}
MoveOutcome Note4(SudokuLevelData& r) {
    return r.Apply(Move::Note(ROW, COL, 4));
}
MoveOutcome Note2(SudokuLevelData& r) {
    return r.Apply(Move::Note(ROW, COL, 2));
}
MoveOutcome EraseCell(SudokuLevelData& r) {
    return r.Apply(Move::Erase(ROW, COL));
}
// An undo names no cell; it works on the newest entry of the stack, whichever cell that belongs
// to.
MoveOutcome UndoLast(SudokuLevelData& r) {
    return r.Apply(Move::Undo());
}
MoveOutcome HintCell(SudokuLevelData& r) {
    return r.Apply(Move::Hint(ROW, COL));
}

// Names what the cell shows without giving a digit. The test turns it into a number from the
// record's own solution, so the table does not depend on the level used.
enum Shows { NONE, RIGHT, WRONG };

// One row of the rule table: the moves in before prepare the record, then move is the one under
// test. notes is compared in order, and undoDelta counts only what the tested move does to the
// stack, not what the preparation left there.
struct RuleCase {
    const char* name;
    std::vector<Step> before;
    Step move;
    MoveResult result;
    MoveRefusal refusal;
    Shows shows;  // what (0, 1) shows afterwards
    std::vector<int> notes;
    int undoDelta;
};

// Some results follow from the undo stack. An erase by repeating a digit adds its own entry, so
// the third wrong digit meets an empty cell and is placed again. A hint drops the entries of its
// cell: after Note4 and PlaceWrong there are two, hence -2. Undoing a correct placement uses up
// its entry, -1, yet the number stays.
std::vector<RuleCase> RuleCases() {
    using R = MoveResult;
    using F = MoveRefusal;
    // Rows that aim at another cell, such as the clue at (0, 0) or row 9, still describe (0, 1),
    // which must be left empty. Refused rows have an undoDelta of 0.
    return {
        {"wrong digit counts as wrong", {}, PlaceWrong, R::PlacedWrong, F::None, WRONG, {}, 1},
        {"right digit locks the cell", {}, PlaceRight, R::PlacedCorrect, F::None, RIGHT, {}, 1},
        {"wrong digit again erases it", {PlaceWrong}, PlaceWrong, R::Erased, F::None, NONE, {}, 1},
        {"wrong digit a third time is wrong again",
         {PlaceWrong, PlaceWrong},
         PlaceWrong,
         R::PlacedWrong,
         F::None,
         WRONG,
         {},
         1},
        {"any digit on a correct cell is refused",
         {PlaceRight},
         PlaceWrong,
         R::Refused,
         F::CorrectNumber,
         RIGHT,
         {},
         0},
        {"a digit on a clue is refused",
         {},
         [](SudokuLevelData& r) { return r.Apply(Move::Place(0, 0, 1)); },
         R::Refused,
         F::ClueCell,
         NONE,
         {},
         0},
        {"a digit off the pad is refused",
         {},
         [](SudokuLevelData& r) { return r.Apply(Move::Place(ROW, COL, 10)); },
         R::Refused,
         F::DigitOutOfRange,
         NONE,
         {},
         0},
        {"a cell off the board is refused",
         {},
         [](SudokuLevelData& r) { return r.Apply(Move::Place(9, 0, 1)); },
         R::Refused,
         F::OffBoard,
         NONE,
         {},
         0},
        {"a number replaces the notes", {Note4, Note2}, PlaceWrong, R::PlacedWrong, F::None, WRONG, {}, 1},
        {"note twice disappears", {Note4}, Note4, R::NoteCleared, F::None, NONE, {}, 1},
        {"note on a wrong number takes it off", {PlaceWrong}, Note4, R::NoteSet, F::None, NONE, {4}, 1},
        {"note on a correct number takes it off", {PlaceRight}, Note4, R::NoteSet, F::None, NONE, {4}, 1},
        {"erase on a correct number is refused",
         {PlaceRight},
         EraseCell,
         R::Refused,
         F::CorrectNumber,
         RIGHT,
         {},
         0},
        {"erase on an empty cell leaves no entry", {}, EraseCell, R::Erased, F::None, NONE, {}, 0},
        {"erase on a wrong cell", {PlaceWrong}, EraseCell, R::Erased, F::None, NONE, {}, 1},
        {"erase takes the notes", {Note4, Note2}, EraseCell, R::Erased, F::None, NONE, {}, 1},
        {"undo with an empty stack is refused", {}, UndoLast, R::Refused, F::NothingToUndo, NONE, {}, 0},
        {"undo of a note restores the list before",
         {Note4, Note2},
         UndoLast,
         R::NotesRestored,
         F::None,
         NONE,
         {4},
         -1},
        {"undo of the first note leaves none", {Note4}, UndoLast, R::NotesRestored, F::None, NONE, {}, -1},
        {"undo of a note on a number gives the number back",
         {PlaceWrong, Note4},
         UndoLast,
         R::PlacedWrong,
         F::None,
         WRONG,
         {},
         -1},
        {"undo of a number over notes gives the notes back",
         {Note4, Note2, PlaceWrong},
         UndoLast,
         R::NotesRestored,
         F::None,
         NONE,
         {4, 2},
         -1},
        {"undo of the first digit empties the cell",
         {PlaceWrong},
         UndoLast,
         R::Emptied,
         F::None,
         NONE,
         {},
         -1},
        {"undo of a correct placement keeps the number",
         {PlaceRight},
         UndoLast,
         R::Kept,
         F::None,
         RIGHT,
         {},
         -1},
        // The entry of a number placed over notes is a notes entry; the correct number still stays.
        {"undo of a correct placement over notes keeps the number",
         {Note4, PlaceRight},
         UndoLast,
         R::Kept,
         F::None,
         RIGHT,
         {},
         -1},
        {"undo of an erase restores the wrong digit",
         {PlaceWrong, EraseCell},
         UndoLast,
         R::PlacedWrong,
         F::None,
         WRONG,
         {},
         -1},
        {"hint on a wrong cell places the solution and drops its entries",
         {Note4, PlaceWrong},
         HintCell,
         R::PlacedCorrect,
         F::None,
         RIGHT,
         {},
         -2},
        {"hint on a noted cell drops the notes", {Note4}, HintCell, R::PlacedCorrect, F::None, RIGHT, {}, -1},
        {"hint on a correct cell is refused",
         {PlaceRight},
         HintCell,
         R::Refused,
         F::CorrectNumber,
         RIGHT,
         {},
         0},
        {"hint on a clue is refused",
         {},
         [](SudokuLevelData& r) { return r.Apply(Move::Hint(0, 0)); },
         R::Refused,
         F::ClueCell,
         NONE,
         {},
         0},
    };
}

class MoveRuleTable : public testing::TestWithParam<RuleCase> {};

TEST_P(MoveRuleTable, ChangesTheCellAndTheUndoStackAsTheRulesSay) {
    const RuleCase& c = GetParam();
    SudokuLevelData record = MakeRecord();
    // The outcomes of the preparing moves are not checked here; each of those moves is the tested
    // move of some row with its own expectations.
    for (const Step& step : c.before) step(record);
    // The size is turned into a signed number because the difference can be negative, for example
    // -2 after a hint.
    const auto undosBefore = static_cast<int>(record.undoStack.size());
    // The copy is taken after the preparation and before the tested move, so the comparison at the
    // end covers that one move alone.
    const SudokuLevelData untouched = record;
    const MoveOutcome outcome = c.move(record);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.refusal, c.refusal);
    // An empty cell reads as -1.
    const int expected = c.shows == NONE ? -1 : c.shows == RIGHT ? Right(record) : Wrong(record);
    EXPECT_EQ(record.GetNumberToCellOutput(ROW, COL), expected);
    // The order of the notes counts: they stand in the order they were entered, so {4, 2} does not
    // equal {2, 4}.
    EXPECT_EQ(record.SearchCellData(ROW, COL).notesNumber, c.notes);
    EXPECT_EQ(static_cast<int>(record.undoStack.size()) - undosBefore, c.undoDelta);
    // Only a move that grows the stack may report an added entry. Undo, hint and an erase on an
    // empty cell must report none.
    EXPECT_EQ(outcome.undoEntryAdded, c.undoDelta > 0);
    // A refused move changes nothing at all, not even in the stored form.
    if (outcome.IsRefused()) {
        // The comparison of the stored form covers the whole record, so a refused move that
        // touched a different cell would be caught as well.
        EXPECT_EQ(record.ToJson(), untouched.ToJson());
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, MoveRuleTable, testing::ValuesIn(RuleCases()),
                         [](const testing::TestParamInfo<RuleCase>& row) {
                             // gtest accepts only letters, digits and underscores in a test name,
                             // so the spaces of the readable names are replaced: "note twice
                             // disappears" becomes note_twice_disappears.
                             std::string name = row.param.name;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

TEST(MoveRules, TheUndoEntryHoldsTheCellBeforeTheMove) {
    SudokuLevelData record = MakeRecord();
    Note4(record);
    Note2(record);
    PlaceWrong(record);
    ASSERT_EQ(record.undoStack.size(), 3u);
    // This refers to an element inside the stack. The erase further down adds an entry, which may
    // move the elements, so the later checks call back() again instead of using this reference.
    const UndoCell& entry = record.undoStack.back();
    // The kind of an entry follows what the cell held before, not the move made: a digit was
    // placed, but over notes, so it is a notes entry with no number (-1) and the list {4, 2}.
    EXPECT_EQ(entry.action, UndoAction::NumbersNote);
    EXPECT_EQ(entry.row, ROW);
    EXPECT_EQ(entry.col, COL);
    EXPECT_EQ(entry.number, -1);
    EXPECT_EQ(entry.numbersNote, (std::vector<int>{4, 2}));
    EraseCell(record);
    EXPECT_EQ(record.undoStack.back().action, UndoAction::NumberCell);
    // This time the cell held a digit, so the entry keeps that digit for the undo to bring back.
    EXPECT_EQ(record.undoStack.back().number, Wrong(record));
}

TEST(MoveRules, PreventMistakesRefusesADigitOfTheCellsUnitsAndNamesWhereItStands) {
    SudokuLevelData record = MakeRecord();
    // The first flag refuses notes that clash, and the second removes notes after a correct
    // number.
    const MoveSettings prevent{true, false};
    const int clue = record.GetNumberToCellOutput(0, 0);
    const MoveOutcome refused = record.Apply(Move::Note(ROW, COL, clue), prevent);
    EXPECT_EQ(refused.refusal, MoveRefusal::NoteClashes);
    // Cell (0, 0) shares both row 0 and box 0 with (0, 1), yet it is named only once.
    EXPECT_EQ(refused.clashes, (std::vector<SudokuBoardCreator::BoardCell>{{0, 0}}));
    EXPECT_TRUE(record.SearchCellData(ROW, COL).notesNumber.empty());
    // The refused note must not leave an undo entry, or the next undo would take back something
    // that never happened.
    EXPECT_TRUE(record.undoStack.empty());
    // The cell's own wrong digit stands in its own row too.
    PlaceWrong(record);
    EXPECT_EQ(record.Apply(Move::Note(ROW, COL, Wrong(record)), prevent).refusal, MoveRefusal::NoteClashes);
    // Off: the same note goes in.
    EXPECT_EQ(record.Apply(Move::Note(ROW, COL, clue)).result, MoveResult::NoteSet);
}

TEST(MoveRules, AutoRemoveNotesTakesTheDigitFromTheCellsPeersOnlyForACorrectNumber) {
    for (const bool correct : {true, false}) {
        SCOPED_TRACE(correct ? "correct" : "wrong");
        SudokuLevelData record = MakeRecord();
        const int digit = correct ? Right(record) : Wrong(record);
        // The peers cover each kind of unit: (0, 5) shares the row, (6, 1) the column, and (2, 0)
        // and (1, 2) the box. None of them lies on the diagonal, where the clues are.
        const std::vector<std::pair<int, int>> peers{{0, 5}, {6, 1}, {2, 0}, {1, 2}};
        for (auto [r, c] : peers) record.Apply(Move::Note(r, c, digit));
        // Cell (7, 8) shares no row, column or box with (0, 1), so its note has to survive in both
        // runs.
        record.Apply(Move::Note(7, 8, digit));
        const MoveOutcome outcome = record.Apply(Move::Place(ROW, COL, digit), MoveSettings{false, true});
        for (auto [r, c] : peers)
            EXPECT_EQ(record.SearchCellData(r, c).notesNumber.empty(), correct) << r << "," << c;
        EXPECT_EQ(record.SearchCellData(7, 8).notesNumber, std::vector<int>{digit}) << "not a peer";
        // The outcome has to list every note it took off, 4 for the correct digit and 0 for the
        // wrong one.
        EXPECT_EQ(outcome.notesRemoved.size(), correct ? peers.size() : 0u);
    }
}

TEST(MoveRules, ACorrectNumberNamesTheUnitsItCompletesAndTheLastOneSolves) {
    SudokuLevelData record = MakeRecord();
    const auto& geometry = record.Geometry();
    // Fill row 0 but (0, 1), and column 1 but (0, 1): the last number completes both, and box 0 not.
    for (int c = 2; c < 9; ++c) record.Apply(Move::Place(0, c, Right(record, 0, c)));
    // Row 0 now has its clue at (0, 0) and seven placed digits, and column 1 has its clue at (1,
    // 1) and seven digits, so (0, 1) is the last gap in both. Box 0 still lacks (1, 0), (1, 2) and
    // (2, 0).
    for (int r = 2; r < 9; ++r) record.Apply(Move::Place(r, 1, Right(record, r, 1)));
    const MoveOutcome outcome = PlaceRight(record);
    // The comparison is ordered: the row unit is expected before the column unit.
    EXPECT_EQ(outcome.completedUnits, (std::vector<int>{geometry.RowUnit(0), geometry.ColumnUnit(1)}));
    EXPECT_FALSE(outcome.solved);

    // Every cell but (8, 8) is a clue here, so a single move finishes the level.
    SudokuLevelData nearlySolved(LevelLine([](int r, int c) { return r != 8 || c != 8; }));
    EXPECT_TRUE(nearlySolved.Apply(Move::Note(5, 5, 1)).IsRefused()) << "a clue takes no note";
    const MoveOutcome last = nearlySolved.Apply(Move::Hint(8, 8));
    EXPECT_TRUE(last.solved);
    // The last cell closes its row, its column and its box at once. It was filled by a hint, so
    // completion does not depend on the player entering the digit.
    EXPECT_EQ(last.completedUnits.size(), 3u);
}

TEST(MoveRules, ARecordWithoutAGameRefusesEveryMove) {
    SudokuLevelData empty;
    // The missing game has to be noticed before any other rule: an undo here would otherwise be
    // refused for its empty stack instead.
    for (const Move& move :
         {Move::Place(0, 0, 1), Move::Note(0, 0, 1), Move::Erase(0, 0), Move::Undo(), Move::Hint(0, 0)})
        EXPECT_EQ(empty.Apply(move).refusal, MoveRefusal::NoGame);
}

}  // namespace
