#pragma once
// The bounds a stored number must keep, checked once where it is read: a
// value that play cannot give (a hand-edited file, a wrapped counter, a
// language the list does not have) costs only itself, with one log line.
// Outside its bounds an int is brought to the nearest bound, or to the
// holder's default where a nearest bound means nothing (an index into a list).
#include <climits>
#include <string_view>

class StoredValueRange {
public:
    int minValue = INT_MIN;
    int maxValue = INT_MAX;
    // Outside the bounds: the default instead of the nearest bound.
    bool defaultOutside = false;

    bool Contains(int value) const { return value >= minValue && value <= maxValue; }
    // The value to use for `stored` (logged when it differs); `key` names it.
    int Check(std::string_view key, int stored, int defaultValue) const;

    // a + b, held at the int limits instead of wrapping.
    static int AddSaturating(int a, int b);
    // A stored time in seconds that play can give: finite, not negative and
    // below a thousand hours.
    static constexpr float MAX_SECONDS = 1000.0f * 3600.0f;
    static bool IsPlausibleSeconds(float seconds);
};
