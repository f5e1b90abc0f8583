#pragma once
// Wall times as tick counts: 100-nanosecond units since 0001-01-01 00:00,
// the form the stored begin of a period timer is kept in.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Clock.h"

class DateTimeTicks {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    // Ticks of 1970-01-01 00:00.
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    static std::int64_t ToTicks(engine::WallTime time);
    static engine::WallTime FromTicks(std::int64_t ticks);
    // The decimal text of a tick count; nullopt when the text is not one
    // (letters, blanks, a number before year 1 or past year 9999).
    static std::optional<engine::WallTime> Parse(std::string_view text);
};
