#pragma once
// What one move did to the level record, for the views, the mistake counter
// and the result to follow. A refused move changed nothing.
#include <vector>

#include "generator/BoardGeometry.h"
#include "puzzle/Move.h"

enum class MoveResult : int {
    Refused = 0,
    PlacedCorrect = 1,
    PlacedWrong = 2,
    Emptied = 3,  // an undo took the cell back to empty
    NoteSet = 4,
    NoteCleared = 5,
    NotesRestored = 6,  // an undo gave the cell its earlier notes
    Erased = 7,         // also a wrong digit pressed again
    Kept = 8,           // an undo entry consumed on a cell that keeps its correct number
};

enum class MoveRefusal : int {
    None = 0,
    NoGame = 1,
    OffBoard = 2,
    DigitOutOfRange = 3,
    ClueCell = 4,
    HintCell = 5,
    CorrectNumber = 6,  // a correct number locks its cell
    NoteClashes = 7,    // prevent-mistakes: a related cell shows the digit
    NothingToUndo = 8,
};

struct MoveOutcome {
    using Cell = SudokuBoardCreator::BoardCell;

    MoveKind kind = MoveKind::PlaceNumber;
    MoveResult result = MoveResult::Refused;
    MoveRefusal refusal = MoveRefusal::None;
    int row = -1;
    int col = -1;
    int number = -1;  // the digit of the move (for an undo: the digit restored)
    bool undoEntryAdded = false;
    // Units (numbers of the board geometry) that this move made complete.
    std::vector<int> completedUnits;
    bool solved = false;
    // The related cells that show the digit of a refused note.
    std::vector<Cell> clashes;
    // Cells whose note of `number` went with auto-remove notes.
    std::vector<Cell> notesRemoved;

    bool IsRefused() const { return result == MoveResult::Refused; }
    bool PlacedANumber() const {
        return result == MoveResult::PlacedCorrect || result == MoveResult::PlacedWrong;
    }
};
