/*
 * Decides whether a move is allowed and carries it out on the level record. Apply first asks
 * RefusalOf, which changes nothing, and then passes the move to the handler for its kind; the
 * handlers rely on that check and do not repeat it. A handler saves the old cell state for undo
 * where one is due, edits the record through its own methods and reads the result back from the
 * cell type. Place, Undo and Hint share FinishCorrectNumber, which reports what a correct number
 * completed.
 */
#include "puzzle/MoveRules.h"

#include <algorithm>

#include "puzzle/SudokuLevelData.h"

namespace {

bool ShowsCorrectNumber(CellType type) {
    return type == CellType::Placed || type == CellType::Hint;
}

MoveOutcome OutcomeOf(const Move& move) {
    MoveOutcome outcome;
    outcome.kind = move.kind;
    outcome.row = move.row;
    outcome.col = move.col;
    outcome.number = move.number;
    return outcome;
}

// The result keeps its default, Refused, so just the reason has to be filled in.
MoveOutcome RefusedFor(const Move& move, MoveRefusal why) {
    MoveOutcome outcome = OutcomeOf(move);
    outcome.refusal = why;
    return outcome;
}

}  // namespace

MoveRules::MoveRules(SudokuLevelData& levelRecord, MoveSettings moveSettings)
    : record(levelRecord), settings(moveSettings) {}

// The order of the checks matters: GetCellType indexes the tables, so the game and the bounds must
// be settled first. A cell showing a correct number passes here.
MoveRefusal MoveRules::DigitPressRefusal(const SudokuLevelData& level, int row, int col, int number) {
    if (!level.HasGame()) return MoveRefusal::NoGame;
    if (!level.IsInside(row, col)) return MoveRefusal::OffBoard;
    if (number < 1 || number > level.gridSize) return MoveRefusal::DigitOutOfRange;
    const CellType type = level.GetCellType(row, col);
    if (type == CellType::Clue) return MoveRefusal::ClueCell;
    if (type == CellType::Hint) return MoveRefusal::HintCell;
    return MoveRefusal::None;
}

// Stricter than DigitPressRefusal in that a correct number also refuses, but the digit of the move
// is not looked at. Erase and hint moves carry no digit, so this is their whole check.
MoveRefusal MoveRules::CellRefusal(const SudokuLevelData& level, const Move& move) {
    if (!level.HasGame()) return MoveRefusal::NoGame;
    if (!level.IsInside(move.row, move.col)) return MoveRefusal::OffBoard;
    const CellType type = level.GetCellType(move.row, move.col);
    if (type == CellType::Clue) return MoveRefusal::ClueCell;
    if (type == CellType::Hint) return MoveRefusal::HintCell;
    if (type == CellType::Placed) return MoveRefusal::CorrectNumber;
    return MoveRefusal::None;
}

MoveRefusal MoveRules::RefusalOf(const SudokuLevelData& level, const Move& move,
                                 const MoveSettings& settings) {
    switch (move.kind) {
        case MoveKind::PlaceNumber:
            if (auto why = DigitPressRefusal(level, move.row, move.col, move.number);
                why != MoveRefusal::None)
                return why;
            // Adds the lock on correct numbers, which the digit check lets through.
            return CellRefusal(level, move);
        case MoveKind::ToggleNote:
            // Notes mode may take the number off a cell, correct or not.
            if (auto why = DigitPressRefusal(level, move.row, move.col, move.number);
                why != MoveRefusal::None)
                return why;
            if (settings.preventMistakesInNotes &&
                !CellsShowing(level, move.row, move.col, move.number).empty())
                return MoveRefusal::NoteClashes;
            return MoveRefusal::None;
        case MoveKind::Erase:
        case MoveKind::Hint:
            return CellRefusal(level, move);
        case MoveKind::Undo:
            if (!level.HasGame()) return MoveRefusal::NoGame;
            return level.undoStack.empty() ? MoveRefusal::NothingToUndo : MoveRefusal::None;
    }
    return MoveRefusal::None;
}

MoveOutcome MoveRules::Apply(const Move& move) {
    if (const MoveRefusal why = RefusalOf(record, move, settings); why != MoveRefusal::None) {
        MoveOutcome refused = RefusedFor(move, why);
        // The refusal carries no cells, so the clashing ones are searched for again here.
        if (why == MoveRefusal::NoteClashes)
            refused.clashes = CellsShowing(record, move.row, move.col, move.number);
        return refused;
    }
    switch (move.kind) {
        case MoveKind::PlaceNumber:
            return Place(move);
        case MoveKind::ToggleNote:
            return ToggleNote(move);
        case MoveKind::Erase:
            return Erase(move);
        case MoveKind::Undo:
            return Undo();
        case MoveKind::Hint:
            return Hint(move);
    }
    return RefusedFor(move, MoveRefusal::None);
}

// Copies the cell's number and notes as they are now, so it must run before the record is changed.
// The flag decides what Undo will bring back: the list of notes, or the number. UndoCell takes the
// column before the row.
void MoveRules::PushUndoEntry(int row, int col, bool notesEntry) {
    const CellData& cell = record.SearchCellData(row, col);
    record.RegisterUndoAction(UndoCell(col, row, cell.num, cell.notesNumber,
                                       notesEntry ? UndoAction::NumbersNote : UndoAction::NumberCell));
}

// Must be called after the change, because it judges the cell by its new type.
MoveResult MoveRules::ResultOfNumber(int row, int col) const {
    switch (record.GetCellType(row, col)) {
        case CellType::Wrong:
            return MoveResult::PlacedWrong;
        case CellType::Empty:
            return MoveResult::Emptied;
        default:
            return MoveResult::PlacedCorrect;
    }
}

MoveOutcome MoveRules::Place(const Move& move) {
    const CellData& cell = record.SearchCellData(move.row, move.col);
    // Pressing the digit a wrong cell already shows takes it away.
    if (cell.num == move.number) return Erase(Move::Erase(move.row, move.col));
    MoveOutcome outcome = OutcomeOf(move);
    // Placing a number clears the notes, so the entry is made first. Pressing 5 on a cell with
    // notes 2 and 7 saves {2, 7} as a notes entry, and undo brings both notes back.
    PushUndoEntry(move.row, move.col, !cell.notesNumber.empty());
    outcome.undoEntryAdded = true;
    record.PlaceNumberToCellOutput(move.row, move.col, move.number);
    outcome.result = ResultOfNumber(move.row, move.col);
    if (outcome.result == MoveResult::PlacedCorrect) FinishCorrectNumber(outcome);
    return outcome;
}

MoveOutcome MoveRules::ToggleNote(const Move& move) {
    MoveOutcome outcome = OutcomeOf(move);
    // The first note on a cell leaves a number entry: over a wrong 4 it saves 4, on an empty cell
    // -1. Later notes leave notes entries that hold the list as it was before the press.
    PushUndoEntry(move.row, move.col, !record.SearchCellData(move.row, move.col).notesNumber.empty());
    outcome.undoEntryAdded = true;
    // The cell and digit were checked before, so false can only mean that the note was there and
    // has been taken off.
    const bool added = record.FillNumberToCellNote(move.row, move.col, move.number);
    outcome.result = added ? MoveResult::NoteSet : MoveResult::NoteCleared;
    return outcome;
}

MoveOutcome MoveRules::Erase(const Move& move) {
    MoveOutcome outcome = OutcomeOf(move);
    outcome.result = MoveResult::Erased;
    const CellData& cell = record.SearchCellData(move.row, move.col);
    // cell refers into the record and its number becomes -1 on removal, so the digit is copied out
    // now.
    outcome.number = cell.num;
    const bool hasNotes = !cell.notesNumber.empty();
    // An empty cell without notes has nothing to give back: no entry.
    if (cell.num < 0 && !hasNotes) return outcome;
    // A shown number goes before notes: the entry restores notes only if the cell showed no
    // number.
    PushUndoEntry(move.row, move.col, cell.num < 0 && hasNotes);
    outcome.undoEntryAdded = true;
    record.RemoveNumbers(move.row, move.col);
    return outcome;
}

MoveOutcome MoveRules::Undo() {
    // Copied, because the entry is popped in the next step. The stack is not empty here, as
    // RefusalOf has answered NothingToUndo otherwise.
    const UndoCell entry = record.undoStack.back();
    // The entry goes in every case, whether the cell takes it back or not.
    record.RemoveLastUndoAction();
    MoveOutcome outcome = OutcomeOf(Move::Undo());
    outcome.row = entry.row;
    outcome.col = entry.col;
    outcome.number = entry.number;
    const CellType type = record.GetCellType(entry.row, entry.col);
    // A correct number locks its cell against undo entries too.
    if (type == CellType::Clue || ShowsCorrectNumber(type)) {
        outcome.result = MoveResult::Kept;
        return outcome;
    }
    CellData& cell = record.SearchCellData(entry.row, entry.col);
    // A number may have been placed over the notes since, so it is removed along with putting the
    // whole earlier list back.
    if (entry.action == UndoAction::NumbersNote) {
        cell.num = -1;
        cell.notesNumber = entry.numbersNote;
        outcome.result = MoveResult::NotesRestored;
        return outcome;
    }
    if (entry.number == cell.num) {
        // Only the notes changed since (a first note on an empty cell): they go.
        record.ClearNotes(entry.row, entry.col);
        outcome.result = MoveResult::NotesRestored;
        return outcome;
    }
    record.ClearNotes(entry.row, entry.col);
    // An entry number of -1 empties the cell, which ResultOfNumber then reports as Emptied; a
    // wrong digit comes back as PlacedWrong.
    record.PlaceNumberToCellOutput(entry.row, entry.col, entry.number);
    outcome.result = ResultOfNumber(entry.row, entry.col);
    // Happens when notes mode had taken a correct number off the cell: undo puts it back, and it
    // may complete units again.
    if (outcome.result == MoveResult::PlacedCorrect) FinishCorrectNumber(outcome);
    return outcome;
}

MoveOutcome MoveRules::Hint(const Move& move) {
    MoveOutcome outcome = OutcomeOf(move);
    const int correct = record.GetCorrectNumber(move.row, move.col);
    outcome.number = correct;
    record.ClearNotes(move.row, move.col);
    // The correct number locks the cell, so its old entries could only be consumed as Kept.
    // Dropping them lets the next undo reach another cell. The column goes first here.
    record.RemoveAllUndoOnCell(move.col, move.row);
    record.PlaceNumberToCellOutput(move.row, move.col, correct);
    outcome.result = MoveResult::PlacedCorrect;
    FinishCorrectNumber(outcome);
    return outcome;
}

// Needs the number to be in the record already, and the row and column set in the outcome. The
// cell was empty or wrong before the move, so a unit of it that is complete now was completed by
// this move.
void MoveRules::FinishCorrectNumber(MoveOutcome& outcome) {
    const auto& geometry = record.Geometry();
    outcome.number = record.GetNumberToCellOutput(outcome.row, outcome.col);
    for (int unit : geometry.UnitsOfCell(outcome.row, outcome.col))
        if (IsUnitComplete(unit)) outcome.completedUnits.push_back(unit);
    outcome.solved = record.CheckLevelCompleted();
    if (!settings.autoRemoveNotes) return;
    // Notes removed here get no undo entry; notesRemoved tells the views which cells to redraw.
    for (const Cell& peer : geometry.PeersOf(outcome.row, outcome.col))
        if (record.RemoveNote(peer.row, peer.col, outcome.number)) outcome.notesRemoved.push_back(peer);
}

// Clues, hints and correct numbers all count. The types already rest on the solution, so digits
// need not be compared with each other.
bool MoveRules::IsUnitComplete(int unit) const {
    const auto& cells = record.Geometry().CellsOfUnit(unit);
    return std::all_of(cells.begin(), cells.end(), [&](const Cell& cell) {
        const CellType type = record.GetCellType(cell.row, cell.col);
        return type != CellType::Empty && type != CellType::Wrong;
    });
}

std::vector<MoveRules::Cell> MoveRules::CellsShowing(const SudokuLevelData& level, int row, int col,
                                                     int digit) {
    const auto& geometry = level.Geometry();
    std::vector<Cell> found;
    for (int unit : geometry.UnitsOfCell(row, col)) {
        for (const Cell& cell : geometry.CellsOfUnit(unit)) {
            if (level.GetNumberToCellOutput(cell.row, cell.col) != digit) continue;
            // Two cells can share more than one unit, such as a row and a box, so a cell already
            // found is not added twice.
            if (std::find(found.begin(), found.end(), cell) == found.end()) found.push_back(cell);
        }
    }
    return found;
}
