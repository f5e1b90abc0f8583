#pragma once
// A calendar date without a time: what the daily challenge counts in. Days
// belong to the player's local calendar; "today" comes from the game's clock
// (Services), so --date and the tests move it.
#include <compare>

#include "engine/core/Clock.h"

struct CalendarDay {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..DaysInMonth

    auto operator<=>(const CalendarDay&) const = default;

    static CalendarDay Today();
    static CalendarDay FromWallTime(engine::WallTime time);
    static int DaysInMonth(int year, int month);
    // Sunday 0 ... Saturday 6: the calendar's weeks start on a Sunday.
    static int DayOfWeek(int year, int month, int day);
    static bool IsValid(int year, int month, int day);

    int DaysInMonth() const { return DaysInMonth(year, month); }
    int DayOfWeek() const { return DayOfWeek(year, month, day); }
    bool IsValid() const { return IsValid(year, month, day); }
    bool SameMonth(const CalendarDay& other) const { return year == other.year && month == other.month; }
    // Month arithmetic with the day clamped to the target month (31 Jan + 1 is 28 or 29 Feb).
    CalendarDay AddMonths(int delta) const;
    CalendarDay FirstOfMonth() const { return {year, month, 1}; }
    CalendarDay LastOfMonth() const { return {year, month, DaysInMonth()}; }
    // Midnight of the day on the game's wall clock.
    engine::WallTime ToWallTime() const;
};
