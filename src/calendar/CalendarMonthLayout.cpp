/*
 * Places a month's days on the 42-place grid and bounds browsing. Of stores the day count and
 * first weekday, from which DayAt and PositionOf compute inverse mappings. The static rules work
 * on dates alone and need no layout.
 */
#include "calendar/CalendarMonthLayout.h"

#include <algorithm>

namespace {

// Numbers months in one run, so December 2023 (24287) and January 2024 (24288) differ by one.
int MonthIndex(const CalendarDay& date) {
    return date.year * 12 + date.month - 1;
}

}  // namespace

CalendarMonthLayout CalendarMonthLayout::Of(int year, int month) {
    CalendarMonthLayout layout;
    layout.year = year;
    layout.month = month;
    layout.dayCount = CalendarDay::DaysInMonth(year, month);
    layout.firstPosition = layout.dayCount > 0 ? CalendarDay::DayOfWeek(year, month, 1) : 0;
    return layout;
}

// With firstPosition 3, place 3 gives day 1 and place 2 gives 0, since its day would be 0.
int CalendarMonthLayout::DayAt(int position) const {
    const int day = position - firstPosition + 1;
    return position >= 0 && position < totalDate && day >= 1 && day <= dayCount ? day : 0;
}

int CalendarMonthLayout::PositionOf(int day) const {
    return day >= 1 && day <= dayCount ? firstPosition + day - 1 : -1;
}

bool CalendarMonthLayout::IsLocked(const CalendarDay& date, const CalendarDay& today) {
    return date > today;
}

int CalendarMonthLayout::DefaultDay(int year, int month, const CalendarDay& today,
                                    const std::vector<bool>& won) {
    for (int day = CalendarDay::DaysInMonth(year, month); day >= 1; --day) {
        const bool dayWon = day <= static_cast<int>(won.size()) && won[static_cast<std::size_t>(day - 1)];
        if (!IsLocked({year, month, day}, today) && !dayWon) return day;
    }
    return 1;
}

bool CalendarMonthLayout::CanBrowsePrev(const CalendarDay& shown, int limitedYear) {
    return shown.AddMonths(-1).year >= limitedYear;
}

bool CalendarMonthLayout::CanBrowseNext(const CalendarDay& shown, const CalendarDay& today) {
    return MonthIndex(shown) < MonthIndex(today);
}

CalendarDay CalendarMonthLayout::Browse(const CalendarDay& shown, int delta, const CalendarDay& today,
                                        int limitedYear) {
    // If limitedYear lies after today, the lower bound drops to today's month, because std::clamp
    // needs a low bound not above the high one.
    const int earliest = std::min(limitedYear * 12, MonthIndex(today));
    const int target = std::clamp(MonthIndex(shown) + delta, earliest, MonthIndex(today));
    return shown.AddMonths(target - MonthIndex(shown));
}
