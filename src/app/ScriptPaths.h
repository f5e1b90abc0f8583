#pragma once
// The object names the `cell R C` and `digit D` script steps look for, kept in
// one place so the board and the number pad can name their objects to match.
//
//   board cell (row, column), both from 0:  game/board/cell_<row>_<column>
//   number pad key of digit d (1 to 9):     game/number_pad/digit_<d>
//
// The paths are the fallback: when the board assembly registers a lookup in
// ScriptTargets, the runner asks it instead, so the board can keep any names.
#include <string>

namespace app {

class ScriptPaths {
public:
    static constexpr const char* BOARD = "game/board";
    static constexpr const char* NUMBER_PAD = "game/number_pad";

    static std::string CellName(int row, int column) {
        return "cell_" + std::to_string(row) + "_" + std::to_string(column);
    }
    static std::string DigitName(int digit) { return "digit_" + std::to_string(digit); }

    static std::string CellPath(int row, int column) {
        return std::string(BOARD) + "/" + CellName(row, column);
    }
    static std::string DigitPath(int digit) { return std::string(NUMBER_PAD) + "/" + DigitName(digit); }
};

}  // namespace app
