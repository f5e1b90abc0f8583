#pragma once
// One month of the daily challenge: a flag per day, true when that day's
// puzzle was won. Stored with the other months under "months_data".
//
// The day list is as long as the month (fixed when the record is made);
// entry d - 1 is day d. `giftsClaimed` lists the progress thresholds whose
// gift was paid this month, so a gift is paid once even when the game stops
// between the win and the gift's animation.
#include <vector>

#include "engine/storage/JsonRecord.h"

struct MonthData {
    bool triggerNewTrophyGained = false;  // the trophy animation has been shown
    int month = 0;                        // 1..12; 0 in a record that was never set
    int year = 0;
    std::vector<bool> days;
    std::vector<int> giftsClaimed;

    MonthData() = default;
    MonthData(int monthValue, int yearValue);

    int DaysCompleted() const;
    bool IsMonthComplete() const;
    bool GetDayComplete(int dayIndex) const;  // 0-based; false outside the month
    // From `start` (or the last day when -1) downward, the first day not won;
    // 0 when every one of them is won.
    int GetDayNotComplete(int start) const;
    // Whether the record can be the month it names: a month 1..12 and one
    // entry per day of it.
    bool FitsItsMonth() const;
    bool IsGiftClaimed(int threshold) const;
};

SUDOKU_JSON_RECORD(MonthData, triggerNewTrophyGained, month, year, days, giftsClaimed)
