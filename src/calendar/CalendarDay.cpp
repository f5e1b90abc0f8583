/*
 * Does the calendar arithmetic with std::chrono and leaves the conversion to and from wall time to
 * the engine. Month length is the base of the rest: validity, and through it the weekday, and the
 * clamping of month steps depend on it.
 */
#include "calendar/CalendarDay.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Services.h"

namespace {

std::chrono::year_month_day Ymd(int year, int month, int day) {
    return std::chrono::year_month_day{std::chrono::year{year},
                                       std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}};
}

}  // namespace

CalendarDay CalendarDay::Today() {
    return FromWallTime(engine::Services::Clock().Now());
}

CalendarDay CalendarDay::FromWallTime(engine::WallTime time) {
    const engine::LocalDate local = engine::ToLocalDate(time);
    return {local.year, local.month, local.day};
}

int CalendarDay::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const auto last = std::chrono::year_month_day_last{
        std::chrono::year{year},
        std::chrono::month_day_last{std::chrono::month{static_cast<unsigned>(month)}}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int CalendarDay::DayOfWeek(int year, int month, int day) {
    // An invalid date gives 0, the same as a Sunday, so callers that must tell them apart ask
    // IsValid first.
    if (!IsValid(year, month, day)) return 0;
    return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{Ymd(year, month, day)}}.c_encoding());
}

bool CalendarDay::IsValid(int year, int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

CalendarDay CalendarDay::AddMonths(int delta) const {
    // Counts months from year 0: December 2025 plus one is 2025 * 12 + 11 + 1 = 24312, which
    // splits into year 2026 and remainder 0, January. An index of -1 gives year -1, December.
    const int index = year * 12 + (month - 1) + delta;
    // Floor division keeps years before 0 out of the way of a negative index.
    const int newYear = index >= 0 ? index / 12 : (index - 11) / 12;
    const int newMonth = index - newYear * 12 + 1;
    return {newYear, newMonth, std::clamp(day, 1, DaysInMonth(newYear, newMonth))};
}

engine::WallTime CalendarDay::ToWallTime() const {
    return engine::FromLocalDate({year, month, day, 0, 0, 0});
}
