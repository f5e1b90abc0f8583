#pragma once
// One move of the player, as a value: what the board asks the level record to
// do. The record applies it (SudokuLevelData::Apply) and answers with a
// MoveOutcome; input turns taps into moves, views redraw from outcomes.
enum class MoveKind : int { PlaceNumber = 0, ToggleNote = 1, Erase = 2, Undo = 3, Hint = 4 };

struct Move {
    MoveKind kind = MoveKind::PlaceNumber;
    int row = -1;
    int col = -1;
    int number = -1;  // shown digit for PlaceNumber and ToggleNote

    static Move Place(int row, int col, int number) { return {MoveKind::PlaceNumber, row, col, number}; }
    static Move Note(int row, int col, int number) { return {MoveKind::ToggleNote, row, col, number}; }
    static Move Erase(int row, int col) { return {MoveKind::Erase, row, col, -1}; }
    // Undo always takes the newest entry; its cell comes from the entry.
    static Move Undo() { return {MoveKind::Undo, -1, -1, -1}; }
    static Move Hint(int row, int col) { return {MoveKind::Hint, row, col, -1}; }
};

// How the player's settings bend the rules of a move.
struct MoveSettings {
    bool preventMistakesInNotes = false;
    bool autoRemoveNotes = false;
};
