#pragma once
// The rule variants. Keys built from a variant write its name ("Normal", "Killer"...).

enum class SudokuModeName : int { Normal = 0, Killer = 1, Frozen = 2 };

inline const char* SudokuModeNameText(SudokuModeName mode) {
    switch (mode) {
        case SudokuModeName::Normal:
            return "Normal";
        case SudokuModeName::Killer:
            return "Killer";
        case SudokuModeName::Frozen:
            return "Frozen";
    }
    return "Normal";
}
