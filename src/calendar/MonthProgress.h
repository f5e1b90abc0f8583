#pragma once
// The month's progress bar and its gift milestones: each gift waits for a
// number of won days, and the last one always for the whole month.
#include <optional>
#include <vector>

class MonthProgress {
public:
    // The configured thresholds with the last one set to the month's length.
    // No thresholds: no gifts.
    static std::vector<int> GiftThresholds(std::vector<int> configured, int daysInMonth);
    // The gift whose threshold is exactly `daysCompleted` (the one a newly
    // won day reaches), if any.
    static std::optional<int> GiftReachedAt(const std::vector<int>& thresholds, int daysCompleted);
    static bool IsGiftReached(int threshold, int daysCompleted) { return daysCompleted >= threshold; }
    // Where a threshold sits along the bar, 0..1.
    static float BarPosition(int threshold, int daysInMonth);
};
