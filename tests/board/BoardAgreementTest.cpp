// Thousands of random moves on one board; after each, the record and every
// cell view must hold the same numbers and notes.
#include <random>

#include "BoardTestSupport.h"
#include "board/SudokuOutputFillNumberNote.h"

namespace boardtest {
namespace {

class BoardAgreementTest : public BoardFixture {
protected:
    void RandomMove(std::mt19937& random) {
        std::uniform_int_distribution<int> move(0, 99);
        std::uniform_int_distribution<int> index(0, 8);
        std::uniform_int_distribution<int> digit(1, 9);
        const int kind = move(random);
        if (kind < 30) {
            Select(index(random), index(random));
        } else if (kind < 62) {
            // Half the digits are the cell's own solution, so boards fill up.
            ICell* cell = Output().GetCellSelected();
            const bool solve = cell && move(random) < 50;
            Output().FillNumberToCell(solve ? Correct(cell->GetRow(), cell->GetCol()) : digit(random));
        } else if (kind < 70) {
            SetNotesMode(move(random) < 50);
        } else if (kind < 78) {
            Output().OnEraserClicked();
        } else if (kind < 88) {
            Output().OnUndoClicked();
        } else if (kind < 92) {
            Output().OnHintBooster();
        } else if (kind < 97) {
            const char* settings[] = {ResourcesPathGame::ENABLED_PREVENT_MISTAKES_NOTE_SAVE_AND_LOAD_DATA,
                                      ResourcesPathGame::ENABLED_AUTO_REMOVE_NOTES_SAVE_AND_LOAD_DATA,
                                      ResourcesPathGame::ENABLED_REGION_HIGHLIGHT_SAVE_AND_LOAD_DATA,
                                      ResourcesPathGame::ENABLED_HIGHLIGHT_SAME_NUMBER_SAVE_AND_LOAD_DATA};
            SetSetting(settings[index(random) % 4], move(random) < 50);
        } else if (kind < 99) {
            Selection().ReturnDefaultAllCells();
        } else {
            StartGame(move(random) < 50 ? DiagonalCluesLine()
                                        : LevelLine([](int r, int c) { return (r + 2 * c) % 3 == 0; }));
        }
    }

    void CheckUndoStackOnBoard(int step) {
        for (const UndoCell& entry : Record().undoStack)
            ASSERT_TRUE(Record().IsInside(entry.row, entry.col)) << "step " << step;
    }
};

TEST_F(BoardAgreementTest, RandomMovesKeepRecordAndViewsTogether) {
    StartGame();
    // Without the hint light the hint lands at once, so every step checks a settled board.
    Output().effectHintPool = nullptr;
    std::mt19937 random(20240611);
    for (int step = 0; step < 6000; ++step) {
        RandomMove(random);
        Frames(1);
        ASSERT_EQ(BoardDisagreement(), "") << "after step " << step;
        CheckUndoStackOnBoard(step);
    }
}

TEST_F(BoardAgreementTest, HintsWithTheirLightKeepRecordAndViewsTogether) {
    StartGame();
    std::mt19937 random(7);
    for (int step = 0; step < 600; ++step) {
        RandomMove(random);
        // Long enough for the hint light and the completion waves to finish.
        Frames(3, 0.15f);
        ASSERT_EQ(BoardDisagreement(), "") << "after step " << step;
        ASSERT_FALSE(Output().IsHintPlaying()) << "after step " << step;
    }
}

}  // namespace
}  // namespace boardtest
