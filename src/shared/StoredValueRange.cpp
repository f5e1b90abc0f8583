/*
 * Corrects stored ints that fall outside their bounds, adds ints without wrapping, and screens
 * stored times.
 */
#include "shared/StoredValueRange.h"

#include <cmath>
#include <limits>

#include "engine/core/Logger.h"

int StoredValueRange::Check(std::string_view key, int stored, int defaultValue) const {
    if (Contains(stored)) return stored;
    int used = defaultValue;
    // With bounds 0..10, a stored -3 becomes 0 and a stored 42 becomes 10.
    if (!defaultOutside) used = stored < minValue ? minValue : maxValue;
    engine::Logger::Warning("[Load] \"", key, "\" holds ", stored, ", outside ", minValue, "..", maxValue,
                            "; using ", used);
    return used;
}

int StoredValueRange::AddSaturating(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both numbers have the same sign, so b alone tells which limit was
    // passed.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

bool StoredValueRange::IsPlausibleSeconds(float seconds) {
    return std::isfinite(seconds) && seconds >= 0.0f && seconds < MAX_SECONDS;
}
