#include "progression/DateTimeTicks.h"

#include <charconv>

namespace {
// 9999-12-31 23:59:59, the last moment a tick count can name.
constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;
}  // namespace

std::int64_t DateTimeTicks::ToTicks(engine::WallTime time) {
    return UNIX_EPOCH_TICKS + static_cast<std::int64_t>(time.time_since_epoch().count()) * TICKS_PER_SECOND;
}

engine::WallTime DateTimeTicks::FromTicks(std::int64_t ticks) {
    // Floor division, so a time before 1970 still lands on its own second.
    std::int64_t sinceEpoch = ticks - UNIX_EPOCH_TICKS;
    std::int64_t seconds = sinceEpoch / TICKS_PER_SECOND;
    if (sinceEpoch % TICKS_PER_SECOND < 0) --seconds;
    return engine::WallTime(std::chrono::seconds(seconds));
}

std::optional<engine::WallTime> DateTimeTicks::Parse(std::string_view text) {
    std::int64_t ticks = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error != std::errc() || end != text.data() + text.size() || ticks < 0 || ticks > MAX_TICKS)
        return std::nullopt;
    return FromTicks(ticks);
}
