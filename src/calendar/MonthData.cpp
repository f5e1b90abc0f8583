/*
 * Answers questions about one month's won days from a flag per day, with the list sized to the
 * month's length when the record is made. Day indexes from outside are checked or cut to the list
 * before use.
 */
#include "calendar/MonthData.h"

#include <algorithm>

#include "calendar/CalendarDay.h"

MonthData::MonthData(int monthValue, int yearValue)
    : month(monthValue),
      year(yearValue),
      days(static_cast<std::size_t>(std::max(0, CalendarDay::DaysInMonth(yearValue, monthValue))), false) {}

int MonthData::DaysCompleted() const {
    return static_cast<int>(std::count(days.begin(), days.end(), true));
}

bool MonthData::IsMonthComplete() const {
    return !days.empty() && std::all_of(days.begin(), days.end(), [](bool won) { return won; });
}

bool MonthData::GetDayComplete(int dayIndex) const {
    return dayIndex >= 0 && dayIndex < static_cast<int>(days.size()) &&
           days[static_cast<std::size_t>(dayIndex)];
}

// A start past the end is cut to the last day: 40 in a 31-day month begins at entry 30. An empty
// list makes last -1, so the loop does not run and 0 comes back.
int MonthData::GetDayNotComplete(int start) const {
    const int last = static_cast<int>(days.size()) - 1;
    for (int i = start < 0 ? last : std::min(start, last); i >= 0; --i)
        if (!days[static_cast<std::size_t>(i)]) return i;
    return 0;
}

bool MonthData::FitsItsMonth() const {
    return month >= 1 && month <= 12 &&
           static_cast<int>(days.size()) == CalendarDay::DaysInMonth(year, month);
}

bool MonthData::IsGiftClaimed(int threshold) const {
    return std::find(giftsClaimed.begin(), giftsClaimed.end(), threshold) != giftsClaimed.end();
}
