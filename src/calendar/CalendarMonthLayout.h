#pragma once
// What the month grid shows, as plain rules: where each day of a month
// sits among the 42 places of six weeks (weeks start on a Sunday), which
// days are locked, which day is chosen when the month opens, and how far
// the player may browse (back to January of the earliest year, never past
// the current month).
#include <array>
#include <vector>

#include "calendar/CalendarDay.h"

class CalendarMonthLayout {
public:
    static constexpr int totalDate = 42;  // six weeks of seven days
    static constexpr int DAYS_IN_WEEK = 7;

    static CalendarMonthLayout Of(int year, int month);

    int Year() const { return year; }
    int Month() const { return month; }
    int DayCount() const { return dayCount; }
    int FirstPosition() const { return firstPosition; }
    // The day (1..) at a grid place, 0 for an empty place.
    int DayAt(int position) const;
    // The grid place of a day, -1 outside the month.
    int PositionOf(int day) const;

    // A day after today cannot be played yet.
    static bool IsLocked(const CalendarDay& date, const CalendarDay& today);
    // Scanning from the last day back, the first day that is not after today
    // and not won; day 1 when there is none (a month won whole, or a month
    // still ahead). `won[d - 1]` is day d; a shorter list counts as not won.
    static int DefaultDay(int year, int month, const CalendarDay& today, const std::vector<bool>& won);
    static bool CanBrowsePrev(const CalendarDay& shown, int limitedYear);
    static bool CanBrowseNext(const CalendarDay& shown, const CalendarDay& today);
    // The month `delta` months from the shown one, kept between January of
    // the earliest year and the current month.
    static CalendarDay Browse(const CalendarDay& shown, int delta, const CalendarDay& today, int limitedYear);
    // The Sunday-first index of a weekday count: n in 0..6, else 0.
    static int GetDayofWeek(int n) { return n >= 0 && n < DAYS_IN_WEEK ? n : 0; }

private:
    int year = 1970;
    int month = 1;
    int dayCount = 0;
    int firstPosition = 0;
};
