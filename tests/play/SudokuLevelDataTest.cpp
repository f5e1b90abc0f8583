// The level record: reading level lines, the digit shift, the moves on a
// cell, completion, undo entries and the stored JSON form.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <climits>
#include <functional>
#include <set>

#include "PlayTestSupport.h"
#include "puzzle/SudokuLevelData.h"

namespace {

using playtest::DiagonalCluesLine;
using playtest::LogCapture;
using playtest::SolutionRaw;

// A record of the diagonal-clue level with a known shift.
SudokuLevelData MakeRecord(int shift = 2) {
    // The constructor draws a random shift, so it is overwritten to make the shown digits
    // predictable. This works after loading because the tables keep raw values and the shift is
    // added only when a digit is read.
    SudokuLevelData record(DiagonalCluesLine());
    record.numClueRandom = shift;
    return record;
}

// Test names from the "name" of a table row.
template <class Row>
std::string CaseName(const testing::TestParamInfo<Row>& row) {
    // GoogleTest accepts only letters, digits and underscores in these names, so spaces are
    // replaced. Row names must hold nothing else and stay unique within their table.
    std::string name = row.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}

// The expected digit, worked out apart from the record: raw 4 with shift 2 gives 6 % 9 + 1 = 7,
// and raw 7 wraps round to 9 % 9 + 1 = 1.
int Shown(int raw, int shift) {
    return (raw + shift) % 9 + 1;
}

// A cell to solve (off the diagonal) and a digit that is wrong there.
constexpr int ROW = 0;
constexpr int COL = 1;
// With the default shift of 2 the raw value 1 of this cell shows as 4.
int RightDigit(const SudokuLevelData& record) {
    return record.GetCorrectNumber(ROW, COL);
}
// The next digit, with 9 going round to 1, so it is on the board and differs from the right one.
// It follows from the solution and not from what the cell holds, so it stays the same after a
// move.
int WrongDigit(const SudokuLevelData& record) {
    return RightDigit(record) % 9 + 1;
}

TEST(SudokuLevelDataLine, ReadsClueAndSolutionWithTheShift) {
    // A clue "t4" and a cell to solve "4": with shift 2 both show 7.
    std::string line = "0,3,3";
    // The other 79 cells all repeat raw 0. The line is still accepted, so reading checks the form
    // and range of the items but not whether the rows make a valid solution.
    for (int i = 0; i < 81; ++i) line += i == 0 ? ",t4" : (i == 1 ? ",4" : ",0");
    SudokuLevelData record(line);
    record.numClueRandom = 2;
    ASSERT_TRUE(record.HasGame());
    EXPECT_EQ(record.gridSize, 9);
    EXPECT_EQ(record.GetCellType(0, 0), CellType::Clue);
    EXPECT_EQ(record.GetNumberToCellOutput(0, 0), 7);
    EXPECT_EQ(record.GetCellType(0, 1), CellType::Empty);
    // -1 stands for no number in what a cell shows, and in the default table below for a cell that
    // is not a clue.
    EXPECT_EQ(record.GetNumberToCellOutput(0, 1), -1);
    EXPECT_EQ(record.GetCorrectNumber(0, 1), 7);
    // The default table keeps the raw 4 although the cell shows 7, which is what allows the shift
    // to be set after the line was read.
    EXPECT_EQ(record.defaultState[0].elements[0], 4);
    EXPECT_EQ(record.defaultState[0].elements[1], -1);
    // Each group of cells is one row, and both its name and its id are the row index.
    EXPECT_EQ(record.cellsData[3].nameCellGroup, "3");
    EXPECT_EQ(record.cellsData[3].id, 3);
}

TEST(SudokuLevelDataLine, NewRecordDrawsAShiftFromOneToEight) {
    std::set<int> seen;
    // If the eight shifts are equally likely, the chance that 400 draws miss one is about 8 *
    // (7/8)^400, far too small to make the test flaky.
    for (int i = 0; i < 400; ++i) {
        SudokuLevelData record(DiagonalCluesLine());
        seen.insert(record.numClueRandom);
        EXPECT_EQ(record.currentMistakes, 0);
        EXPECT_EQ(record.playedTime, 0.0f);
        EXPECT_TRUE(record.undoStack.empty());
    }
    // 0 is not among the shifts, and 9 would show the same digits as 0.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(SudokuLevelDataLine, LineBreaksAfterTheLastItemAreTolerated) {
    // The break sticks to the last item, the clue "t7", which has to be read as a clue all the
    // same. Other text after a number is refused, as the table of bad lines shows.
    SudokuLevelData record(DiagonalCluesLine() + "\r\n");
    EXPECT_TRUE(record.HasGame());
    SudokuLevelData brokenAtEnd(DiagonalCluesLine() + "\n");
    EXPECT_TRUE(brokenAtEnd.HasGame());
}

// One damaged line each; logged is a part of the message the reader must write for it.
struct BadLine {
    const char* name;
    std::string line;
    const char* logged;
};

class SudokuLevelDataBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(SudokuLevelDataBadLine, IsLoggedAndHoldsNoGame) {
    LogCapture log;
    SudokuLevelData record(GetParam().line);
    EXPECT_FALSE(record.HasGame());
    // A refused line leaves no half-filled tables behind, whichever item was the bad one.
    EXPECT_EQ(record.gridSize, 0);
    EXPECT_TRUE(record.cellsData.empty());
    EXPECT_TRUE(record.correctNumbersList.empty());
    EXPECT_TRUE(log.Contains(GetParam().logged)) << GetParam().name;
    // A record without cells must not pass as solved merely because no cell in it is wrong.
    EXPECT_FALSE(record.CheckLevelCompleted());
}

// Swaps one item of a comma-separated line, counting from 0. The index must exist: past the last
// comma the search yields npos, and adding 1 turns that into 0, the start of the line.
std::string ReplaceItem(std::string line, int index, const std::string& with) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = line.find(',', start) + 1;
    std::size_t end = line.find(',', start);
    // The last item has no comma after it, so the replacement then runs to the end of the line.
    return line.replace(start, end == std::string::npos ? std::string::npos : end - start, with);
}

// Items 0 to 2 are the header and the cells follow, so a full line has 3 + 81 = 84 items. Item 40
// is cell 37, which is row 4, column 1. The box of 1 by 9 also has a side of 9, so it shows that
// the side alone does not make a box acceptable.
INSTANTIATE_TEST_SUITE_P(
    Lines, SudokuLevelDataBadLine,
    testing::Values(
        BadLine{"empty", "", "at least 3 items"},
        BadLine{"id not a number", ReplaceItem(DiagonalCluesLine(), 0, "x"), "item 0 is not an integer"},
        BadLine{"rows not a number", ReplaceItem(DiagonalCluesLine(), 1, "3a"), "found '3a' and '3'"},
        BadLine{"zero box", ReplaceItem(DiagonalCluesLine(), 1, "0"), "found '0' and '3'"},
        BadLine{"negative box", ReplaceItem(ReplaceItem(DiagonalCluesLine(), 1, "-3"), 2, "-3"),
                "found '-3' and '-3'"},
        BadLine{"huge box", ReplaceItem(DiagonalCluesLine(), 1, "1000"), "found '1000' and '3'"},
        BadLine{"box of one row", ReplaceItem(ReplaceItem(DiagonalCluesLine(), 1, "1"), 2, "9"),
                "found '1' and '9'"},
        BadLine{"one cell short", DiagonalCluesLine().substr(0, DiagonalCluesLine().rfind(',')),
                "needs 84 items, found 83"},
        BadLine{"items after the last cell", DiagonalCluesLine() + ",99,extra", "items after the last cell"},
        BadLine{"cell not a number", ReplaceItem(DiagonalCluesLine(), 40, "t"), "item 40 (row 4, column 1)"},
        BadLine{"cell with text", ReplaceItem(DiagonalCluesLine(), 50, "5x"), "is not a number: '5x'"},
        BadLine{"raw value past the side", ReplaceItem(DiagonalCluesLine(), 50, "10"), "not a raw value 0 to 8"}),
    CaseName<BadLine>);

// A shift only renames the digits, so a row that holds nine different values keeps them for every
// shift.
TEST(SudokuLevelDataShift, EveryShiftShowsAValidBoard) {
    for (int shift = 1; shift <= 8; ++shift) {
        SudokuLevelData record = MakeRecord(shift);
        for (int r = 0; r < 9; ++r) {
            std::set<int> row;
            for (int c = 0; c < 9; ++c) row.insert(record.GetCorrectNumber(r, c));
            EXPECT_EQ(row, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "shift " << shift << " row " << r;
        }
        // This cell is one to solve and the next one is a clue, so both ways of reading a digit
        // are compared with the formula. For shift 8 the raw 2 here gives 10 % 9 + 1 = 2.
        EXPECT_EQ(record.GetCorrectNumber(4, 7), Shown(SolutionRaw(4, 7), shift));
        EXPECT_EQ(record.GetNumberToCellOutput(3, 3), Shown(SolutionRaw(3, 3), shift));
    }
}

// A raw value one higher with a shift one lower gives the same sum: 0 + 3 and 1 + 2 both show 4.
// At the upper end, 8 + 3 and 9 + 2 both show 3, so a raw 9 is accepted in such a line.
TEST(SudokuLevelDataShift, LinesNumberedOneToNineShowTheSameBoardShiftedByOne) {
    SudokuLevelData zeroBased(DiagonalCluesLine());
    SudokuLevelData oneBased(playtest::LevelLine([](int r, int c) { return r == c; }, 1));
    zeroBased.numClueRandom = 3;
    oneBased.numClueRandom = 2;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(zeroBased.GetCorrectNumber(r, c), oneBased.GetCorrectNumber(r, c));
}

// The return value tells whether the cell changed, so the same number again gives false while a
// different one replaces the old without an erase in between.
TEST(SudokuLevelDataMoves, PlacingRightWrongAndTheSameNumber) {
    SudokuLevelData record = MakeRecord();
    EXPECT_TRUE(record.PlaceNumberToCellOutput(ROW, COL, WrongDigit(record)));
    EXPECT_EQ(record.GetCellType(ROW, COL), CellType::Wrong);
    EXPECT_EQ(record.GetNumberToCellOutput(ROW, COL), WrongDigit(record));

    EXPECT_FALSE(record.PlaceNumberToCellOutput(ROW, COL, WrongDigit(record))) << "the same number twice";
    EXPECT_EQ(record.GetCellType(ROW, COL), CellType::Wrong);

    EXPECT_TRUE(record.PlaceNumberToCellOutput(ROW, COL, RightDigit(record)));
    EXPECT_EQ(record.GetCellType(ROW, COL), CellType::Placed);
}

TEST(SudokuLevelDataMoves, RefusedPlacements) {
    SudokuLevelData record = MakeRecord();
    // The clue shows 2 (raw 8 with shift 2) and the attempt uses 3, so the refusal is not just
    // that of an equal number.
    const int clueShown = record.GetNumberToCellOutput(2, 2);
    EXPECT_FALSE(record.PlaceNumberToCellOutput(2, 2, clueShown % 9 + 1)) << "a clue";
    EXPECT_EQ(record.GetNumberToCellOutput(2, 2), clueShown);
    // -1 is left out because it is no refused digit: placing it empties the cell.
    for (int digit : {0, 10, -2}) {
        EXPECT_FALSE(record.PlaceNumberToCellOutput(ROW, COL, digit)) << digit;
        EXPECT_FALSE(record.FillNumberToCellNote(ROW, COL, digit)) << digit;
    }
    EXPECT_EQ(record.GetCellType(ROW, COL), CellType::Empty);
    EXPECT_TRUE(record.SearchCellData(ROW, COL).notesNumber.empty());
}

// Notes and a number do not share a cell: the placement drops both notes, and emptying the cell
// afterwards does not bring them back.
TEST(SudokuLevelDataMoves, PlacingANumberClearsTheNotesAndMinusOneEmptiesTheCell) {
    SudokuLevelData record = MakeRecord();
    record.FillNumberToCellNote(ROW, COL, 3);
    record.FillNumberToCellNote(ROW, COL, 5);
    EXPECT_TRUE(record.PlaceNumberToCellOutput(ROW, COL, WrongDigit(record)));
    EXPECT_TRUE(record.SearchCellData(ROW, COL).notesNumber.empty());
    EXPECT_TRUE(record.PlaceNumberToCellOutput(ROW, COL, -1));
    EXPECT_EQ(record.GetCellType(ROW, COL), CellType::Empty);
}

// The order of entry is kept and not sorted. A note that is removed and entered again goes to the
// end, so {5, 2, 9} becomes {5, 9} and then {5, 9, 2}.
TEST(SudokuLevelDataMoves, NotesToggleInEntryOrder) {
    SudokuLevelData record = MakeRecord();
    EXPECT_TRUE(record.FillNumberToCellNote(ROW, COL, 5));
    EXPECT_TRUE(record.FillNumberToCellNote(ROW, COL, 2));
    EXPECT_TRUE(record.FillNumberToCellNote(ROW, COL, 9));
    EXPECT_EQ(record.SearchCellData(ROW, COL).notesNumber, (std::vector<int>{5, 2, 9}));
    EXPECT_FALSE(record.FillNumberToCellNote(ROW, COL, 2)) << "a second toggle removes the note";
    EXPECT_EQ(record.SearchCellData(ROW, COL).notesNumber, (std::vector<int>{5, 9}));
    EXPECT_TRUE(record.FillNumberToCellNote(ROW, COL, 2));
    EXPECT_EQ(record.SearchCellData(ROW, COL).notesNumber, (std::vector<int>{5, 9, 2}));
}

TEST(SudokuLevelDataMoves, ANoteOnAPlacedNumberClearsTheNumber) {
    // A right digit is no more protected than a wrong one: in both cases the note takes the place
    // of the number.
    for (bool right : {true, false}) {
        SudokuLevelData record = MakeRecord();
        record.PlaceNumberToCellOutput(ROW, COL, right ? RightDigit(record) : WrongDigit(record));
        EXPECT_TRUE(record.FillNumberToCellNote(ROW, COL, 4));
        EXPECT_EQ(record.GetCellType(ROW, COL), CellType::Empty);
        EXPECT_EQ(record.SearchCellData(ROW, COL).notesNumber, (std::vector<int>{4}));
    }
}

TEST(SudokuLevelDataMoves, CluesAndHintCellsTakeNoNotes) {
    SudokuLevelData record = MakeRecord();
    EXPECT_FALSE(record.FillNumberToCellNote(4, 4, 1));
    // Sets the fields of a hint directly. num takes the digit as shown, not the raw value of the
    // line tables, so no shift is added when it is read back.
    record.SearchCellData(ROW, COL).num = RightDigit(record);
    record.SearchCellData(ROW, COL).hasHint = true;
    EXPECT_EQ(record.GetCellType(ROW, COL), CellType::Hint);
    EXPECT_FALSE(record.FillNumberToCellNote(ROW, COL, 1));
    EXPECT_EQ(record.GetNumberToCellOutput(ROW, COL), RightDigit(record));
}

// Unlike the toggle, this call never adds a note. It returns true only when the note was there, so
// a second removal gives false.
TEST(SudokuLevelDataMoves, RemoveNoteOnlyOnEmptyCells) {
    SudokuLevelData record = MakeRecord();
    record.FillNumberToCellNote(ROW, COL, 6);
    EXPECT_FALSE(record.RemoveNote(ROW, COL, 7));
    EXPECT_TRUE(record.RemoveNote(ROW, COL, 6));
    EXPECT_FALSE(record.RemoveNote(ROW, COL, 6));
    EXPECT_FALSE(record.RemoveNote(1, 1, 6)) << "a clue";
}

TEST(SudokuLevelDataMoves, EraseKeepsCluesAndEmptiesPlayerCells) {
    SudokuLevelData record = MakeRecord();
    const int clueShown = record.GetNumberToCellOutput(5, 5);
    // Erasing a clue does nothing, in contrast to ClearNumber, which takes the clue away.
    record.RemoveNumbers(5, 5);
    EXPECT_EQ(record.GetNumberToCellOutput(5, 5), clueShown);

    record.PlaceNumberToCellOutput(ROW, COL, WrongDigit(record));
    record.RemoveNumbers(ROW, COL);
    EXPECT_EQ(record.GetCellType(ROW, COL), CellType::Empty);

    // Erasing an empty cell still has work to do when it holds notes: all of them go at once.
    record.FillNumberToCellNote(ROW, COL, 1);
    record.FillNumberToCellNote(ROW, COL, 8);
    record.RemoveNumbers(ROW, COL);
    EXPECT_TRUE(record.SearchCellData(ROW, COL).notesNumber.empty());
}

// The solution table is left alone, so the right digit for the cell is still known and can be
// placed once the clue is gone.
TEST(SudokuLevelDataMoves, ClearNumberTurnsAClueIntoACellToSolve) {
    SudokuLevelData record = MakeRecord();
    record.ClearNumber(6, 6);
    EXPECT_EQ(record.GetCellType(6, 6), CellType::Empty);
    EXPECT_TRUE(record.PlaceNumberToCellOutput(6, 6, record.GetCorrectNumber(6, 6)));
    EXPECT_EQ(record.GetCellType(6, 6), CellType::Placed);
}

// Fills every cell to solve with its solution digit.
void Solve(SudokuLevelData& record) {
    // Clues are skipped because they already show their digit. Cells with a wrong number or notes
    // are simply overwritten.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (record.GetCellType(r, c) != CellType::Clue)
                record.PlaceNumberToCellOutput(r, c, record.GetCorrectNumber(r, c));
}

// Completion is worked out from the cells at each call and is not remembered, so the result turns
// false as soon as one cell is spoiled and true again when it is put right.
TEST(SudokuLevelDataCompletion, NeedsEveryCellRightAndIgnoresNotes) {
    SudokuLevelData record = MakeRecord(5);
    EXPECT_FALSE(record.CheckLevelCompleted());
    Solve(record);
    EXPECT_TRUE(record.CheckLevelCompleted());

    // With shift 5 this cell solves to 5, so 6 is placed here.
    record.PlaceNumberToCellOutput(8, 0, record.GetCorrectNumber(8, 0) % 9 + 1);
    EXPECT_FALSE(record.CheckLevelCompleted()) << "one wrong cell";
    record.RemoveNumbers(8, 0);
    EXPECT_FALSE(record.CheckLevelCompleted()) << "one empty cell";
    record.FillNumberToCellNote(8, 0, 3);
    EXPECT_FALSE(record.CheckLevelCompleted()) << "one cell with notes only";
    record.PlaceNumberToCellOutput(8, 0, record.GetCorrectNumber(8, 0));
    EXPECT_TRUE(record.CheckLevelCompleted());
}

// UndoCell takes the column first and then the row, and so does RemoveAllUndoOnCell, while the
// moves on a cell take the row first. Mixing them up goes unnoticed on the diagonal only.
TEST(SudokuLevelDataUndo, StackKeepsOrderAndRemovesPerCell) {
    SudokuLevelData record = MakeRecord();
    EXPECT_FALSE(record.GetUndosButtonClicked().has_value());
    record.RemoveLastUndoAction();  // nothing to remove: no harm
    record.RegisterUndoAction(UndoCell(1, 0, -1, UndoAction::NumberCell));
    record.RegisterUndoAction(UndoCell(2, 3, 4, {1, 2}, UndoAction::NumbersNote));
    record.RegisterUndoAction(UndoCell(1, 0, 7, UndoAction::NumberCell));
    record.RegisterUndoAction(UndoCell(5, 5, -1, UndoAction::NumberCell));

    // Reads the newest entry and leaves it in place; RemoveLastUndoAction is the separate step
    // that takes it off.
    ASSERT_TRUE(record.GetUndosButtonClicked().has_value());
    EXPECT_EQ(record.GetUndosButtonClicked()->col, 5);
    EXPECT_EQ(record.undoStack.size(), 4u) << "looking does not take the entry";

    // Drops the first and the third entry, both of column 1 and row 0, and keeps the other two in
    // their order.
    record.RemoveAllUndoOnCell(1, 0);
    ASSERT_EQ(record.undoStack.size(), 2u);
    EXPECT_EQ(record.undoStack[0], UndoCell(2, 3, 4, {1, 2}, UndoAction::NumbersNote));
    EXPECT_EQ(record.undoStack[1].col, 5);
    record.RemoveLastUndoAction();
    // Row 3 belongs to the entry of column 2, now the only one left.
    EXPECT_EQ(record.GetUndosButtonClicked()->row, 3);
}

TEST(SudokuLevelDataReplay, KeepsShiftDifficultyAndLimitAndEmptiesTheBoard) {
    SudokuLevelData record = MakeRecord(6);
    record.difficultIndex = 4;
    record.totalMistakes = 3;
    record.currentMistakes = 2;
    record.playedTime = 81.5f;
    record.PlaceNumberToCellOutput(ROW, COL, WrongDigit(record));
    record.FillNumberToCellNote(3, 5, 2);
    record.RegisterUndoAction(UndoCell(COL, ROW, -1, UndoAction::NumberCell));
    // With shift 6 the raw 7 of this cell shows as 13 % 9 + 1 = 5; a newly drawn shift would
    // change it.
    const int shownBefore = record.GetCorrectNumber(7, 2);

    record.ReplayGame();
    EXPECT_EQ(record.numClueRandom, 6);
    EXPECT_EQ(record.GetCorrectNumber(7, 2), shownBefore);
    // What belongs to the game as it was set up stays, while the values gathered during play go
    // back to zero.
    EXPECT_EQ(record.difficultIndex, 4);
    EXPECT_EQ(record.totalMistakes, 3);
    EXPECT_EQ(record.currentMistakes, 0);
    EXPECT_EQ(record.playedTime, 0.0f);
    EXPECT_TRUE(record.undoStack.empty());
    EXPECT_EQ(record.GetCellType(ROW, COL), CellType::Empty);
    EXPECT_TRUE(record.SearchCellData(3, 5).notesNumber.empty());
}

TEST(SudokuLevelDataReplay, ADamagedLevelLineReplaysTheStoredBoard) {
    SudokuLevelData record = MakeRecord(6);
    record.PlaceNumberToCellOutput(ROW, COL, WrongDigit(record));
    // A replay reads the level line again, so spoiling the line forces the other way: the clues
    // already in the record are kept and only the player's cells are emptied.
    record.levelAsset = "damaged";
    LogCapture log;
    record.ReplayGame();
    ASSERT_TRUE(record.HasGame());
    EXPECT_EQ(record.GetCellType(ROW, COL), CellType::Empty);
    EXPECT_EQ(record.GetCellType(4, 4), CellType::Clue);
    EXPECT_TRUE(log.Contains("Replay keeps the stored board"));
}

// A game in progress with something of every kind in it.
SudokuLevelData GameInProgress() {
    // The JSON tests depend on these exact values: shift 3, one mistake of three, a wrong number
    // at (0, 1), a right one at (2, 7) and the notes 8 and 2 at (5, 1). Change them only together
    // with those tests.
    SudokuLevelData record = MakeRecord(3);
    record.difficultIndex = 2;
    record.totalMistakes = 3;
    record.currentMistakes = 1;
    record.playedTime = 12.5f;
    record.PlaceNumberToCellOutput(ROW, COL, WrongDigit(record));
    record.PlaceNumberToCellOutput(2, 7, record.GetCorrectNumber(2, 7));
    record.FillNumberToCellNote(5, 1, 8);
    record.FillNumberToCellNote(5, 1, 2);
    // The moves above do not record undo entries themselves, so the two entries are registered by
    // hand and the stack holds exactly these.
    record.RegisterUndoAction(UndoCell(1, 5, -1, {8}, UndoAction::NumbersNote));
    record.RegisterUndoAction(UndoCell(COL, ROW, -1, UndoAction::NumberCell));
    return record;
}

TEST(SudokuLevelDataJson, KeysComeInFieldOrder) {
    // ordered_json keeps the keys as they stand in the text; the plain json type would sort them
    // and hide the written order.
    auto json = nlohmann::ordered_json::parse(GameInProgress().ToJson());
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"difficultIndex", "currentMistakes", "totalMistakes", "playedTime",
                                        "gridSize", "rows", "cols", "levelAsset", "numClueRandom",
                                        "cellsData", "undoStack", "defaultState", "correctNumbersList"}));
    // 12.5 has an exact binary form, so the float survives the way through text and double and can
    // be compared exactly.
    EXPECT_EQ(json["playedTime"].get<double>(), 12.5);
    EXPECT_EQ(json["cellsData"][5]["cells"][1].dump(), R"({"num":-1,"hasHint":false,"notesNumber":[8,2]})");
    // The number 1 is the stored value of NumbersNote. Stored games hold such numbers, so changing
    // the order of the enum would change what old entries mean.
    EXPECT_EQ(json["undoStack"][0].dump(), R"({"action":1,"col":1,"row":5,"number":-1,"numbersNote":[8]})");
    EXPECT_EQ(json["cellsData"][0]["nameCellGroup"], "0");
    // A clue has no notes, yet the key is written as an empty array and not as null.
    EXPECT_TRUE(json["cellsData"][0]["cells"][0]["notesNumber"].is_array());
}

TEST(SudokuLevelDataJson, RoundTripKeepsTheGameWithoutDrawingANewShift) {
    const SudokuLevelData saved = GameInProgress();
    SudokuLevelData read;
    ASSERT_TRUE(SudokuLevelData::FromJson(saved.ToJson(), read));
    // Comparing the two texts covers every stored field at once; the checks below make sure that
    // the read tables also behave as a game.
    EXPECT_EQ(read.ToJson(), saved.ToJson());
    EXPECT_EQ(read.numClueRandom, 3);
    EXPECT_EQ(read.GetCellType(ROW, COL), CellType::Wrong);
    EXPECT_EQ(read.GetCellType(2, 7), CellType::Placed);
    EXPECT_EQ(read.SearchCellData(5, 1).notesNumber, (std::vector<int>{8, 2}));
    EXPECT_EQ(read.undoStack, saved.undoStack);
}

TEST(SudokuLevelDataJson, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    auto json = nlohmann::ordered_json::parse(GameInProgress().ToJson());
    // The record held 12.5, so the 0 expected below is the default and not a leftover value.
    json.erase("playedTime");
    json["cellsData"][0]["cells"][4].erase("num");
    json["futureField"] = {1, 2, 3};
    SudokuLevelData read;
    ASSERT_TRUE(SudokuLevelData::FromJson(json.dump(), read));
    EXPECT_EQ(read.playedTime, 0.0f);
    EXPECT_EQ(read.SearchCellData(0, 4).num, -1);
    EXPECT_EQ(read.currentMistakes, 1);
}

// Such a text is readable and yields true with its other fields kept, unlike a damaged one, which
// yields false. Callers need HasGame as well to know whether there is something to resume.
TEST(SudokuLevelDataJson, ARecordWithGridSizeZeroHoldsNoGame) {
    SudokuLevelData read;
    ASSERT_TRUE(SudokuLevelData::FromJson(R"({"gridSize":0,"difficultIndex":3})", read));
    EXPECT_FALSE(read.HasGame());
    EXPECT_EQ(read.difficultIndex, 3);
}

// One unreadable text each; logged is the part of the message that tells the kinds of damage
// apart.
struct CorruptText {
    const char* name;
    std::string text;
    const char* logged;
};

class SudokuLevelDataCorruptJson : public testing::TestWithParam<CorruptText> {};

TEST_P(SudokuLevelDataCorruptJson, IsLoggedAndGivesNoGame) {
    LogCapture log;
    // Starts from a record that holds a game, so the check below shows that a failed read empties
    // the target and does not leave the old game in it.
    SudokuLevelData read = MakeRecord();
    EXPECT_FALSE(SudokuLevelData::FromJson(GetParam().text, read, "Normal_level_data_resume"));
    EXPECT_FALSE(read.HasGame());
    EXPECT_TRUE(log.Contains(GetParam().logged)) << GetParam().name;
    EXPECT_TRUE(log.Contains("Normal_level_data_resume")) << "the log names the key";
}

// Leaves eight rows of cells under a grid size of 9.
std::string WithoutRow(int row) {
    auto json = nlohmann::ordered_json::parse(GameInProgress().ToJson());
    json["cellsData"].erase(static_cast<std::size_t>(row));
    return json.dump();
}

// Takes one value from row 4 of the solution, so the number of rows is right and only the length
// of one row gives the damage away.
std::string WithShortSolutionRow() {
    auto json = nlohmann::ordered_json::parse(GameInProgress().ToJson());
    json["correctNumbersList"][4]["elements"].erase(0);
    return json.dump();
}

// The box stays 3 by 3, so any size other than 9 contradicts it and the tables.
std::string WithGridSize(int size) {
    auto json = nlohmann::ordered_json::parse(GameInProgress().ToJson());
    json["gridSize"] = size;
    return json.dump();
}

// The first two texts fail as JSON, the array is valid JSON but no object, and the last three are
// objects whose tables disagree with the grid size.
INSTANTIATE_TEST_SUITE_P(
    Texts, SudokuLevelDataCorruptJson,
    testing::Values(CorruptText{"truncated", GameInProgress().ToJson().substr(0, 200), "malformed"},
                    CorruptText{"not json", "level 3, 12 seconds", "malformed"},
                    CorruptText{"an array", "[1,2,3]", "wrong shape"},
                    CorruptText{"missing row", WithoutRow(8), "does not match its tables"},
                    CorruptText{"short solution row", WithShortSolutionRow(), "does not match its tables"},
                    CorruptText{"size against box", WithGridSize(16), "does not match its tables"}),
    CaseName<CorruptText>);

TEST(SudokuLevelDataJson, ValuesOffTheBoardAreDroppedAndTheRestIsKept) {
    auto json = nlohmann::ordered_json::parse(GameInProgress().ToJson());
    // Seven values are dropped in all: the number 12; the notes 0, the second 8 and 44; the undo
    // entry of column 9; the one with action 7; and the negative mistake count, which becomes 0.
    json["cellsData"][3]["cells"][0]["num"] = 12;
    json["cellsData"][5]["cells"][1]["notesNumber"] = {8, 0, 8, 2, 44};
    json["undoStack"].push_back({{"action", 0}, {"col", 9}, {"row", 0}, {"number", -1}, {"numbersNote", {}}});
    json["undoStack"].push_back({{"action", 7}, {"col", 1}, {"row", 1}, {"number", -1}, {"numbersNote", {}}});
    json["currentMistakes"] = -4;
    LogCapture log;
    SudokuLevelData read;
    ASSERT_TRUE(SudokuLevelData::FromJson(json.dump(), read));
    EXPECT_EQ(read.SearchCellData(3, 0).num, -1);
    // The good notes keep their order and the first of two equal ones stays.
    EXPECT_EQ(read.SearchCellData(5, 1).notesNumber, (std::vector<int>{8, 2}));
    // The two entries from the game itself are left; an entry with one bad field is dropped whole.
    EXPECT_EQ(read.undoStack.size(), 2u);
    EXPECT_EQ(read.currentMistakes, 0);
    EXPECT_EQ(read.GetCellType(ROW, COL), CellType::Wrong) << "the rest of the game stays";
    EXPECT_EQ(read.GetCellType(2, 7), CellType::Placed);
    EXPECT_TRUE(log.Contains("dropped 7 stored values"));
}

// Hostile stored values of a resume record, one a row: each repairable value
// is brought into its bounds with one log line and the rest of the game
// stays; a board that cannot be won after that gives no game, so its mode
// starts afresh.
struct StoredValueRow {
    // Each row changes the JSON of the same game through store and states how many repairs it must
    // cause and what must hold afterwards.
    const char* name;
    std::function<void(nlohmann::ordered_json&)> store;
    int repairs;  // log lines of repaired values; -1: the record cannot be played
    // Rows with -1 leave this empty, since calling an empty std::function throws; the test returns
    // before it gets there.
    std::function<bool(const SudokuLevelData&)> holds;
};

class SudokuLevelDataStoredValue : public testing::TestWithParam<StoredValueRow> {};

TEST_P(SudokuLevelDataStoredValue, IsRepairedWithOneLineOrTheRecordStartsAfresh) {
    const StoredValueRow& row = GetParam();
    const SudokuLevelData original = GameInProgress();
    auto json = nlohmann::ordered_json::parse(original.ToJson());
    row.store(json);
    LogCapture log;
    SudokuLevelData read;
    const bool kept = SudokuLevelData::FromJson(json.dump(), read, "Normal_level_data_resume");
    // Unplayable records end here: they must be refused, emptied and logged, and there is no
    // repaired game left to look at.
    if (row.repairs < 0) {
        EXPECT_FALSE(kept);
        EXPECT_FALSE(read.HasGame());
        EXPECT_TRUE(log.Contains("cannot be played"));
        return;
    }
    ASSERT_TRUE(kept) << testing::PrintToString(log.lines);
    // The exact count matters in both directions: a repair must not go unlogged, and a value
    // within its bounds must not be reported.
    EXPECT_EQ(log.Count("is out of range"), static_cast<std::size_t>(row.repairs))
        << testing::PrintToString(log.lines);
    EXPECT_TRUE(row.holds(read));
    EXPECT_TRUE(read.IsPlayable());
    EXPECT_EQ(read.levelAsset, original.levelAsset) << "the rest of the game stays";
    // A number placed by the player must come through the repair of some other value unchanged.
    EXPECT_EQ(read.SearchCellData(2, 7).num, original.SearchCellData(2, 7).num);
    // Every cell shows a digit of the board (no overflow on the way).
    for (int r = 0; r < read.gridSize; ++r)
        for (int c = 0; c < read.gridSize; ++c) {
            // The shift is added to the raw value on every read, so a value near the int limit
            // left in either of them could overflow here.
            const int correct = read.GetCorrectNumber(r, c);
            EXPECT_TRUE(correct >= 1 && correct <= read.gridSize) << r << "," << c;
        }
}

// Returns a reference into the document, so the rows below can both read and overwrite a raw
// value. It fits only the tables whose rows hold "elements"; the rows of cellsData hold "cells".
nlohmann::ordered_json& Raw(nlohmann::ordered_json& json, const char* table, int row, int col) {
    return json[table][row]["elements"][col];
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SudokuLevelDataStoredValue,
    testing::Values(
        StoredValueRow{"shift at the int limit", [](auto& j) { j["numClueRandom"] = INT_MAX; }, 1,
                       [](const SudokuLevelData& r) { return r.numClueRandom == INT_MAX % 9; }},
        StoredValueRow{"negative shift", [](auto& j) { j["numClueRandom"] = INT_MIN; }, 1,
                       [](const SudokuLevelData& r) { return r.numClueRandom >= 0 && r.numClueRandom < 9; }},
        StoredValueRow{"shift one board too far shows the same digits", [](auto& j) { j["numClueRandom"] = 3 + 9; },
                       1, [](const SudokuLevelData& r) { return r.numClueRandom == 3; }},
        StoredValueRow{"solution value a board too far", [](auto& j) { Raw(j, "correctNumbersList", 4, 4) =
                                                                             Raw(j, "correctNumbersList", 4, 4).template get<int>() + 9; },
                       1, [](const SudokuLevelData&) { return true; }},
        StoredValueRow{"clue value two boards too far", [](auto& j) { Raw(j, "defaultState", 0, 0) =
                                                                         Raw(j, "defaultState", 0, 0).template get<int>() - 18; },
                       1, [](const SudokuLevelData& r) { return r.GetCellType(0, 0) == CellType::Clue; }},
        StoredValueRow{"solution value at the int limit breaks the grid",
                       [](auto& j) { Raw(j, "correctNumbersList", 4, 4) = INT_MAX; }, -1, nullptr},
        StoredValueRow{"two equal values in a row", [](auto& j) {
                           // Row 3 starts with the raw values 1 and 2, so it now holds 2 twice.
                           // Both are in range, so there is nothing to repair and only the check
                           // of the whole grid refuses the game.
                           Raw(j, "correctNumbersList", 3, 0) = Raw(j, "correctNumbersList", 3, 1); }, -1, nullptr},
        StoredValueRow{"a clue against its solution", [](auto& j) {
                           // The clue becomes 1 where the solution has 0. The value is in range,
                           // but the cell could never match its solution, so the board cannot be
                           // won.
                           Raw(j, "defaultState", 0, 0) = (Raw(j, "correctNumbersList", 0, 0).template get<int>() + 1) % 9; },
                       -1, nullptr},
        StoredValueRow{"no mistakes allowed", [](auto& j) { j["totalMistakes"] = 0; j["currentMistakes"] = 0; }, 1,
                       [](const SudokuLevelData& r) { return r.totalMistakes == 1 && r.currentMistakes == 0; }},
        StoredValueRow{"a negative limit", [](auto& j) { j["totalMistakes"] = INT_MIN; }, 1,
                       [](const SudokuLevelData& r) { return r.totalMistakes == 1 && r.currentMistakes == 1; }},
        StoredValueRow{"more mistakes than the limit", [](auto& j) { j["currentMistakes"] = INT_MAX; }, 1,
                       [](const SudokuLevelData& r) { return r.currentMistakes == 3 && r.totalMistakes == 3; }},
        StoredValueRow{"mistakes at the limit stay", [](auto& j) { j["currentMistakes"] = 3; }, 0,
                       [](const SudokuLevelData& r) { return r.currentMistakes == 3; }},
        StoredValueRow{"a huge played time", [](auto& j) { j["playedTime"] = 3.4e38; }, 1,
                       [](const SudokuLevelData& r) { return r.playedTime == 0.0f; }},
        StoredValueRow{"a thousand hours", [](auto& j) { j["playedTime"] = 3.6e6; }, 1,
                       [](const SudokuLevelData& r) { return r.playedTime == 0.0f; }},
        StoredValueRow{"a negative played time", [](auto& j) { j["playedTime"] = -5.0; }, 1,
                       [](const SudokuLevelData& r) { return r.playedTime == 0.0f; }},
        StoredValueRow{"a long game keeps its time", [](auto& j) { j["playedTime"] = 3.5e6; }, 0,
                       [](const SudokuLevelData& r) { return r.playedTime == 3.5e6f; }},
        StoredValueRow{"every value hostile at once", [](auto& j) {
                           // The limit has to be repaired before the count is held against it: -1
                           // becomes 1, and the huge count then comes down to that 1.
                           j["numClueRandom"] = INT_MAX; j["totalMistakes"] = -1; j["currentMistakes"] = INT_MAX;
                           // Four lines are due, one each for the shift, the limit, the count and
                           // the time.
                           j["playedTime"] = 1e30; }, 4,
                       [](const SudokuLevelData& r) { return r.totalMistakes == 1 && r.currentMistakes == 1; }}),
    CaseName<StoredValueRow>);

}  // namespace
