#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {

using namespace std::chrono;

WallTime SystemClock::Now() const {
    // The game counts in local wall time written as if it were UTC, so that
    // the calendar helpers below need no time-zone table.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalDate date;
    date.year = local.tm_year + 1900;
    date.month = local.tm_mon + 1;
    date.day = local.tm_mday;
    date.hour = local.tm_hour;
    date.minute = local.tm_min;
    date.second = std::min(local.tm_sec, 59);  // a leap second reads as :59
    return FromLocalDate(date);
}

void ManualClock::Advance(double seconds) {
    // Frames are fractions of a second; keep the remainder so that sixty
    // frames of 1/60 s make one whole second.
    fraction += seconds;
    const double whole = std::floor(fraction + 1e-9);
    fraction -= whole;
    if (fraction < 0.0) fraction = 0.0;
    now += std::chrono::seconds(static_cast<long long>(whole));
}

OffsetClock::OffsetClock(WallTime startTime) : start(startTime), origin(steady_clock::now()) {}

WallTime OffsetClock::Now() const {
    return start + duration_cast<seconds>(steady_clock::now() - origin);
}

LocalDate ToLocalDate(WallTime time) {
    const sys_days day = floor<days>(time);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> clock{time - day};
    LocalDate out;
    out.year = static_cast<int>(ymd.year());
    out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    out.hour = static_cast<int>(clock.hours().count());
    out.minute = static_cast<int>(clock.minutes().count());
    out.second = static_cast<int>(clock.seconds().count());
    return out;
}

WallTime FromLocalDate(const LocalDate& date) {
    // Out-of-range fields roll over (month 13 is January of the next year,
    // day 0 the last day of the month before), which calendar arithmetic needs.
    const year_month firstMonth = year{date.year} / January + months{date.month - 1};
    const sys_days day = sys_days{firstMonth / 1} + days{date.day - 1};
    return day + hours{date.hour} + minutes{date.minute} + seconds{date.second};
}

namespace {

bool Digits(const std::string& text, std::size_t from, std::size_t count, int& out) {
    out = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

bool ParseLocalDate(const std::string& text, WallTime& out) {
    if (text.size() != 10 && text.size() != 16) return false;
    LocalDate date;
    if (!Digits(text, 0, 4, date.year) || text[4] != '-' || !Digits(text, 5, 2, date.month) ||
        text[7] != '-' || !Digits(text, 8, 2, date.day))
        return false;
    if (text.size() == 16) {
        if (text[10] != 'T' || !Digits(text, 11, 2, date.hour) || text[13] != ':' ||
            !Digits(text, 14, 2, date.minute))
            return false;
        if (date.hour > 23 || date.minute > 59) return false;
    }
    if (date.year < 1) return false;
    const year_month_day ymd{year{date.year}, month{static_cast<unsigned>(date.month)},
                             day{static_cast<unsigned>(date.day)}};
    if (!ymd.ok()) return false;
    out = FromLocalDate(date);
    return true;
}

}  // namespace engine
