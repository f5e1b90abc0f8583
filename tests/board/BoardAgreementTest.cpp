// Thousands of random moves on one board; after each, the outcome must say
// what the record now holds, and the record and every cell view must hold
// the same numbers and notes.
#include <algorithm>
#include <random>

#include "BoardTestSupport.h"
#include "board/SudokuOutputFillNumberNote.h"

namespace boardtest {
namespace {

// The sanitizer build runs each step many times slower; a quarter of the steps keeps it quick.
#if defined(__SANITIZE_ADDRESS__)
constexpr int RANDOM_STEPS = 1500;
#else
constexpr int RANDOM_STEPS = 6000;
#endif

class BoardAgreementTest : public BoardFixture {
protected:
    // True when the step was a move that reached the record.
    bool RandomMove(std::mt19937& random) {
        // Read before the move. Placing, erasing and hinting do not reach the record without a
        // selected cell, so there is then no outcome to compare.
        const bool selected = Output().GetCellSelected() != nullptr;
        std::uniform_int_distribution<int> move(0, 99);
        std::uniform_int_distribution<int> index(0, 8);
        std::uniform_int_distribution<int> digit(1, 9);
        // The limits below are cumulative percentages: 30 select, 32 digits, 8 notes mode, 8
        // erase, 10 undo, 4 hint, 5 settings, 2 deselect and 1 new game.
        const int kind = move(random);
        if (kind < 30) {
            Select(index(random), index(random));
        } else if (kind < 62) {
            // Half the digits are the cell's own solution, so boards fill up.
            ICell* cell = Output().GetCellSelected();
            // Without a selection the test stops at the null pointer, so solve is false and the
            // cell is not dereferenced below.
            const bool solve = cell && move(random) < 50;
            Output().FillNumberToCell(solve ? Correct(cell->GetRow(), cell->GetCol()) : digit(random));
            return selected;
        } else if (kind < 70) {
            SetNotesMode(move(random) < 50);
        } else if (kind < 78) {
            Output().OnEraserClicked();
            return selected;
        } else if (kind < 88) {
            Output().OnUndoClicked();
            // Undo works from the stack and not from the selection, so its outcome is compared
            // even when no cell is selected.
            return true;
        } else if (kind < 92) {
            Output().OnHintBooster();
            // While the hint light is still running the solution has not been written, so there is
            // no outcome yet.
            return selected && !Output().IsHintPlaying();
        } else if (kind < 97) {
            const char* settings[] = {ResourcesPathGame::ENABLED_PREVENT_MISTAKES_NOTE_SAVE_AND_LOAD_DATA,
                                      ResourcesPathGame::ENABLED_AUTO_REMOVE_NOTES_SAVE_AND_LOAD_DATA,
                                      ResourcesPathGame::ENABLED_REGION_HIGHLIGHT_SAVE_AND_LOAD_DATA,
                                      ResourcesPathGame::ENABLED_HIGHLIGHT_SAME_NUMBER_SAVE_AND_LOAD_DATA};
            // The index runs from 0 to 8, so the first setting is drawn by 0, 4 and 8, and the
            // others by two values each.
            SetSetting(settings[index(random) % 4], move(random) < 50);
        } else if (kind < 99) {
            Selection().ReturnDefaultAllCells();
        } else {
            // The second layout has 27 clues, three in each row: columns 0, 3 and 6 in row 0,
            // columns 1, 4 and 7 in row 1.
            StartGame(move(random) < 50 ? DiagonalCluesLine()
                                        : LevelLine([](int r, int c) { return (r + 2 * c) % 3 == 0; }));
        }
        return false;
    }

    // Returns the first contradiction as text, or an empty string when outcome and record agree,
    // so a failed assertion prints the reason. The argument before is the record's JSON from just
    // before the move, and a refused move must leave it identical.
    std::string OutcomeDisagreement(const MoveOutcome& outcome, const std::string& before) {
        if (outcome.IsRefused())
            return Record().ToJson() == before ? "" : "a refused move changed the record";
        // The position is checked before the lookups below use it.
        if (!Record().IsInside(outcome.row, outcome.col)) return "outcome off the board";
        const CellType type = Record().GetCellType(outcome.row, outcome.col);
        const auto& notes = Record().SearchCellData(outcome.row, outcome.col).notesNumber;
        const bool hasNote = std::find(notes.begin(), notes.end(), outcome.number) != notes.end();
        switch (outcome.result) {
            case MoveResult::PlacedWrong:
                if (type != CellType::Wrong) return "placed wrong, but the cell is not wrong";
                break;
            case MoveResult::PlacedCorrect:
                if (type != CellType::Placed) return "placed correct, but the cell is not placed";
                // Compared in both directions: the flag must be set on the solving number and
                // clear on an earlier one.
                if (outcome.solved != Record().CheckLevelCompleted()) return "solved flag";
                break;
            case MoveResult::Emptied:
            case MoveResult::Erased:
                if (type != CellType::Empty || !notes.empty()) return "emptied or erased, but not empty";
                break;
            case MoveResult::NoteSet:
                if (!hasNote) return "note set, but missing";
                break;
            case MoveResult::NoteCleared:
                if (hasNote) return "note cleared, but present";
                break;
            default:
                break;
        }
        const auto& geometry = Record().Geometry();
        // Clues and placed numbers both count as filled. One empty or wrong cell is enough to
        // contradict a completed unit.
        for (int unit : outcome.completedUnits)
            for (const auto& cell : geometry.CellsOfUnit(unit)) {
                const CellType inUnit = Record().GetCellType(cell.row, cell.col);
                if (inUnit == CellType::Empty || inUnit == CellType::Wrong)
                    return "a completed unit has a gap";
            }
        return {};
    }

    // Returns void because ASSERT_TRUE needs a function that does.
    void CheckUndoStackOnBoard(int step) {
        for (const UndoCell& entry : Record().undoStack)
            ASSERT_TRUE(Record().IsInside(entry.row, entry.col)) << "step " << step;
    }
};

TEST_F(BoardAgreementTest, RandomMovesKeepRecordAndViewsTogether) {
    StartGame();
    // Without the hint light the hint lands at once, so every step checks a settled board.
    Output().effectHintPool = nullptr;
    // The fixed seed repeats the same moves, so the step number in a failure leads back to the
    // same board.
    std::mt19937 random(20240611);
    for (int step = 0; step < RANDOM_STEPS; ++step) {
        const std::string before = Record().ToJson();
        if (RandomMove(random)) {
            // The outcome is compared before the frame runs, while it still belongs to this step's
            // move.
            ASSERT_EQ(OutcomeDisagreement(Output().LastOutcome(), before), "") << "step " << step;
        }
        Frames(1);
        ASSERT_EQ(BoardDisagreement(), "") << "after step " << step;
        CheckUndoStackOnBoard(step);
    }
}

// The outcome is not compared here, since a hint writes its number only when the light lands.
// Record and views are compared after the wait, three frames of 0.15, or 0.45 seconds for each
// step.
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
