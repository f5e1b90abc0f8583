#pragma once
// What a cell held before one change, so undo can give it back.
#include <utility>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "puzzle/UndoAction.h"

struct UndoCell {
    UndoAction action = UndoAction::NumberCell;
    int col = 0;
    int row = 0;
    int number = -1;  // the number shown before the change, -1 for none
    std::vector<int> numbersNote;

    UndoCell() = default;
    UndoCell(int cellCol, int cellRow, int numberBefore, UndoAction kind)
        : action(kind), col(cellCol), row(cellRow), number(numberBefore) {}
    UndoCell(int cellCol, int cellRow, int numberBefore, std::vector<int> notesBefore, UndoAction kind)
        : action(kind),
          col(cellCol),
          row(cellRow),
          number(numberBefore),
          numbersNote(std::move(notesBefore)) {}

    friend bool operator==(const UndoCell&, const UndoCell&) = default;
};

SUDOKU_JSON_RECORD(UndoCell, action, col, row, number, numbersNote)
