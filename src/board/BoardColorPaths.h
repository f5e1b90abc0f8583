/*
 * Names the board's colour roles as path strings in one place, so that the views agree on the
 * spelling. CellColor takes its backgrounds and digit colours from here, CellBorder its two line
 * colours, and BoardViewTemplates the accent and the secondary text. The strings go to
 * BoardTheme::Holder, which cuts a leading ThemeColors::PATH_PREFIX off and looks up what is left.
 */
#pragma once
// The themed colour holders the board views paint with (one colour per theme).
class BoardColorPaths {
public:
    static constexpr const char* CELL_DEFAULT = "Themes/colors/cell_default";
    static constexpr const char* CELL_SELECTED = "Themes/colors/cell_selected";
    static constexpr const char* CELL_REGION = "Themes/colors/cell_region";
    static constexpr const char* CELL_SAME_DIGIT = "Themes/colors/cell_same_digit";
    static constexpr const char* CELL_COMPLETE = "Themes/colors/cell_complete";
    static constexpr const char* CELL_WRONG = "Themes/colors/cell_wrong";
    // CellColor loads these three for clues, mistakes and placed digits; a hinted digit has no
    // path of its own and shares the placed one.
    static constexpr const char* DIGIT_CLUE = "Themes/colors/digit_clue";
    static constexpr const char* DIGIT_WRONG = "Themes/colors/digit_wrong";
    static constexpr const char* DIGIT_PLACED = "Themes/colors/digit_placed";
    static constexpr const char* LINE_THICK = "Themes/colors/line_thick";
    static constexpr const char* CAGE_LINE = "Themes/colors/cage_line";
    static constexpr const char* LINE_THIN = "Themes/colors/line_thin";
    static constexpr const char* TEXT = "Themes/colors/text";
    static constexpr const char* TEXT_SECONDARY = "Themes/colors/text_secondary";
    static constexpr const char* SURFACE = "Themes/colors/surface";
    static constexpr const char* BACKGROUND = "Themes/colors/background";
    static constexpr const char* ACCENT = "Themes/colors/accent";
    static constexpr const char* ACCENT_SOFT = "Themes/colors/accent_soft";
    static constexpr const char* ON_ACCENT = "Themes/colors/on_accent";
    static constexpr const char* DIVIDER = "Themes/colors/divider";
    static constexpr const char* TOGGLE_OFF = "Themes/colors/toggle_off";
};
