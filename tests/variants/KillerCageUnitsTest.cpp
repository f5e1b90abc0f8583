#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "puzzle/SudokuLevelData.h"

namespace {

SudokuLevelData HardLevel(int number) {
    std::ifstream in(std::string(SUDOKU_SOURCE_DIR) + "/assets/Levels/Hard/" + std::to_string(number));
    std::stringstream text;
    text << in.rdbuf();
    return SudokuLevelData(text.str());
}

// An empty cell of row 0, a clue in that row, and a clue far from it (rows 3 and below,
// another box) whose digit none of the empty cell's row, column and box holds yet.
struct Cells {
    SudokuBoardCreator::BoardCell empty{-1, -1}, farClue{-1, -1}, rowClue{-1, -1};
};

Cells PickCells(const SudokuLevelData& record) {
    Cells cells;
    for (int c = 0; c < 9; ++c) {
        const CellType type = record.GetCellType(0, c);
        if (type == CellType::Empty && cells.empty.col < 0) cells.empty = {0, c};
        if (type == CellType::Clue) cells.rowClue = {0, c};
    }
    const MoveSettings prevent{.preventMistakesInNotes = true};
    for (int r = 3; r < 9 && cells.farClue.row < 0; ++r)
        for (int c = 0; c < 9 && cells.farClue.row < 0; ++c)
            if (record.GetCellType(r, c) == CellType::Clue && c != cells.empty.col &&
                record.RefusalOf(Move::Note(0, cells.empty.col, record.GetNumberToCellOutput(r, c)), prevent) ==
                    MoveRefusal::None)
                cells.farClue = {r, c};
    return cells;
}

}  // namespace

// A killer game adds its cages to the board geometry: a note is refused when its digit
// stands in the cell's cage, and still when it stands in the cell's row.
TEST(KillerCageUnits, NoteChecksSeeTheCageAndStillTheRowColumnAndBox) {
    SudokuLevelData record = HardLevel(3);
    record.numClueRandom = 0;
    const Cells cells = PickCells(record);
    ASSERT_EQ(record.GetCellType(cells.empty.row, cells.empty.col), CellType::Empty);
    ASSERT_GE(cells.farClue.row, 0) << "a clue whose digit the cell's row, column and box do not hold";
    const MoveSettings prevent{.preventMistakesInNotes = true};
    const int farDigit = record.GetNumberToCellOutput(cells.farClue.row, cells.farClue.col);
    const int rowDigit = record.GetNumberToCellOutput(cells.rowClue.row, cells.rowClue.col);

    record.SetAddedUnits({{cells.empty, cells.farClue}});
    const auto refused = record.Apply(Move::Note(cells.empty.row, cells.empty.col, farDigit), prevent);
    EXPECT_EQ(refused.refusal, MoveRefusal::NoteClashes);
    EXPECT_EQ(refused.clashes, std::vector<SudokuBoardCreator::BoardCell>{cells.farClue});
    EXPECT_EQ(record.RefusalOf(Move::Note(cells.empty.row, cells.empty.col, rowDigit), prevent),
              MoveRefusal::NoteClashes)
        << "the row still counts";
}

TEST(KillerCageUnits, TheLastCorrectNumberOfACageCompletesIt) {
    SudokuLevelData record = HardLevel(3);
    const Cells cells = PickCells(record);
    record.SetAddedUnits({{cells.empty, cells.farClue}});
    const int cageUnit = 27;  // after the 9 rows, 9 columns and 9 boxes
    ASSERT_EQ(record.Geometry().Unit(cageUnit).kind, SudokuBoardCreator::BoardUnitKind::Added);
    const auto placed = record.Apply(
        Move::Place(cells.empty.row, cells.empty.col, record.GetCorrectNumber(cells.empty.row, cells.empty.col)));
    ASSERT_EQ(placed.result, MoveResult::PlacedCorrect);
    EXPECT_NE(std::find(placed.completedUnits.begin(), placed.completedUnits.end(), cageUnit),
              placed.completedUnits.end());
}
