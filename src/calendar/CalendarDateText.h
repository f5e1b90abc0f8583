#pragma once
// A calendar date written the way the player's language writes it, from the
// word table: "December 24" under the calendar, "December 24, 2026" where the
// year matters too (the subtitle of a daily game).
#include <string>

#include "calendar/CalendarDay.h"

class CalendarDateText {
public:
    // Day and month ("daily_date_format": {0} day, {1} month name).
    static std::string DayAndMonth(const CalendarDay& date);
    // Day, month and year ("daily_full_date_format": {0} day, {1} month name,
    // {2} year, {3} a comma, which the comma-separated table cannot hold).
    static std::string Full(const CalendarDay& date);

private:
    static std::string MonthName(const CalendarDay& date);
};
