#pragma once
// What a cell of the board holds. Never stored: SudokuLevelData recomputes it
// from the clue table, the player's number and the solution on every call.

enum class CellType : int { Clue = 0, Empty = 1, Placed = 2, Hint = 3, Wrong = 4 };

inline const char* CellTypeName(CellType type) {
    switch (type) {
        case CellType::Clue:
            return "Clue";
        case CellType::Empty:
            return "Empty";
        case CellType::Placed:
            return "Placed";
        case CellType::Hint:
            return "Hint";
        case CellType::Wrong:
            return "Wrong";
    }
    return "Unknown";
}
