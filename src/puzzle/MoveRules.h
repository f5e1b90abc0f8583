#pragma once
// Every rule of a move in one place: what refuses it, what it changes in the
// level record, which undo entry it leaves, and what it completes. The board,
// the number pad and the tests all ask here; no view decides a rule.
#include <vector>

#include "generator/BoardGeometry.h"
#include "puzzle/Move.h"
#include "puzzle/MoveOutcome.h"

class SudokuLevelData;

class MoveRules {
public:
    MoveRules(SudokuLevelData& record, MoveSettings settings);

    MoveOutcome Apply(const Move& move);

    // Why the move cannot be made now, without changing anything.
    static MoveRefusal RefusalOf(const SudokuLevelData& level, const Move& move,
                                 const MoveSettings& settings);

    // What refuses a digit press before notes mode decides between a number
    // and a note: no game, no cell, a digit off the pad, a clue or hint cell.
    static MoveRefusal DigitPressRefusal(const SudokuLevelData& level, int row, int col, int number);

private:
    using Cell = SudokuBoardCreator::BoardCell;

    static MoveRefusal CellRefusal(const SudokuLevelData& level, const Move& move);
    static std::vector<Cell> CellsShowing(const SudokuLevelData& level, int row, int col, int digit);
    MoveOutcome Place(const Move& move);
    MoveOutcome ToggleNote(const Move& move);
    MoveOutcome Erase(const Move& move);
    MoveOutcome Undo();
    MoveOutcome Hint(const Move& move);

    void PushUndoEntry(int row, int col, bool notesEntry);
    MoveResult ResultOfNumber(int row, int col) const;
    void FinishCorrectNumber(MoveOutcome& outcome);
    bool IsUnitComplete(int unit) const;

    SudokuLevelData& record;
    MoveSettings settings;
};
