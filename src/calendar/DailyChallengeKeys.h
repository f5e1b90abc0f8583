#pragma once
// What names a daily game: its resume key and its info line, both from the
// date it belongs to.
#include <string>

#include "calendar/CalendarDay.h"

class DailyChallengeKeys {
public:
    // "Daily_03_07_2025": month, day, the year in full.
    static std::string ResumeKey(const CalendarDay& date);
    // "03/07/25": month, day, the last two digits of the year.
    static std::string InfoLine(const CalendarDay& date);
    // Whether a game of that date waits under its resume key.
    static bool HasResumableGame(const CalendarDay& date);
};
