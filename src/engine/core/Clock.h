#pragma once
// Wall clock and local date. The game treats the value as local time: a day
// starts at local midnight. Tests and scripted runs use ManualClock.
#include <chrono>
#include <string>

namespace engine {

using WallTime = std::chrono::sys_seconds;  // local wall time, second precision

class IClock {
public:
    virtual ~IClock() = default;
    virtual WallTime Now() const = 0;
};

// The machine's local time.
class SystemClock final : public IClock {
public:
    WallTime Now() const override;
};

// Starts at a given time and moves only when told (Advance); the headless
// frame loop advances it with game time so scripted runs are repeatable.
class ManualClock final : public IClock {
public:
    explicit ManualClock(WallTime start) : now(start), fraction(0.0) {}
    WallTime Now() const override { return now; }
    void Set(WallTime value) { now = value; fraction = 0.0; }
    void Advance(double seconds);

private:
    WallTime now;
    double fraction;
};

// Starts at a given time and runs on with the machine's steady clock (the
// game started with --date in a window).
class OffsetClock final : public IClock {
public:
    explicit OffsetClock(WallTime start);
    WallTime Now() const override;

private:
    WallTime start;
    std::chrono::steady_clock::time_point origin;
};

// Calendar helpers on local wall time.
struct LocalDate {
    int year = 1970, month = 1, day = 1;  // month and day from 1
    int hour = 0, minute = 0, second = 0;
};
LocalDate ToLocalDate(WallTime time);
WallTime FromLocalDate(const LocalDate& date);
// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM"; false on anything else.
bool ParseLocalDate(const std::string& text, WallTime& out);

}  // namespace engine
