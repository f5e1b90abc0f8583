#pragma once
// The themed colours of the interface by role ("accent", "surface", ...).
// Each role is a colour holder declared in Themes/colors/<role>.json with one
// colour per theme; the board view reads its cell colours from the same set.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

#include "ui/GetColorFromChangeValueSetting.h"

class ThemeColors {
public:
    static constexpr const char* PATH_PREFIX = "Themes/colors/";

    static constexpr const char* BACKGROUND = "background";
    static constexpr const char* SURFACE = "surface";
    static constexpr const char* ACCENT = "accent";
    static constexpr const char* ON_ACCENT = "on_accent";
    static constexpr const char* ACCENT_SOFT = "accent_soft";
    static constexpr const char* TEXT = "text";
    static constexpr const char* TEXT_SECONDARY = "text_secondary";
    static constexpr const char* DIVIDER = "divider";
    static constexpr const char* TOGGLE_OFF = "toggle_off";
    static constexpr const char* BACKDROP = "backdrop";

    // The holder of a role, started (following the theme channel); null with
    // a log line when the role has no data file.
    static GetColorFromChangeValueSetting* Get(std::string_view role);
    // The role's colour in the current theme; magenta when it is missing.
    static engine::Color Current(std::string_view role);
};
