/*
 * Builds trophy picture paths, clamping the index: 12 gives trophy_12, like 11.
 */
#include "calendar/CalendarPaths.h"

#include <algorithm>

#include <fmt/format.h>

std::string CalendarPaths::TrophySprite(int monthIndex) {
    return fmt::format("Trophies/trophy_{:02}.svg", std::clamp(monthIndex, 0, 11) + 1);
}
