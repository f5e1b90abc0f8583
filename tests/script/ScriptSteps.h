#pragma once
// Script lines that many script tests share: the way into an easy classic
// game and the board's input steps.
#include <string>

namespace script_test {

// The menu's New Game and the second row of the list (Easy), with time for
// the board to come in.
inline constexpr const char* CHOOSE_EASY =
    "wait 1\n"
    "tap menu/play_button\n"
    "wait 0.5\n"
    "tap popups/newgame/card/list/content/list_item_1/list_item_view\n"
    "wait 2\n";

// A classic Easy game started and left under Continue, and the way back to it.
inline constexpr const char* START_EASY_AND_QUIT = "play Normal 1\nwait 1\nstate\nquit\n";
inline constexpr const char* CONTINUE_GAME = "wait 1\ntap menu/continue_button\nwait 1\n";

inline std::string CellStep(int row, int col) {
    return "cell " + std::to_string(row) + " " + std::to_string(col) + "\n";
}

inline std::string DigitStep(int digit) {
    return "digit " + std::to_string(digit) + "\n";
}

}  // namespace script_test
