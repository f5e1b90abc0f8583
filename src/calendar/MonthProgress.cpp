/*
 * Works out which gifts a month offers, which one a newly won day reaches, and where each stands
 * on the bar.
 */
#include "calendar/MonthProgress.h"

#include <algorithm>

std::vector<int> MonthProgress::GiftThresholds(std::vector<int> configured, int daysInMonth) {
    // With 7, 14, 21 and 31 configured, a 28-day month gets 7, 14, 21 and 28.
    if (!configured.empty()) configured.back() = daysInMonth;
    return configured;
}

std::optional<int> MonthProgress::GiftReachedAt(const std::vector<int>& thresholds, int daysCompleted) {
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        if (thresholds[i] == daysCompleted) return static_cast<int>(i);
    return std::nullopt;
}

float MonthProgress::BarPosition(int threshold, int daysInMonth) {
    if (daysInMonth <= 0) return 0.0f;
    // 7 of 28 days gives 0.25; a threshold longer than the month stops at the bar's end.
    return std::clamp(static_cast<float>(threshold) / static_cast<float>(daysInMonth), 0.0f, 1.0f);
}
