#pragma once
// Where the calendar and the daily mode meet: the date chosen on the
// calendar (the mode plays it when asked) and the day the last daily win
// marked (the calendar plays its animation the next time it shows).
//
//   auto* daily = SearchDataFromResourcesFolder::Get<DailyChallengeSO>(CalendarPaths::DAILY_CHALLENGE);
#include <optional>

#include "calendar/CalendarDay.h"
#include "engine/core/Event.h"
#include "shared/ExtendedSharedAsset.h"

class DailyChallengeSO : public ExtendedSharedAsset {
public:
    static constexpr const char* TYPE_NAME = "DailyChallengeSO";

    struct DayWon {
        CalendarDay day;
        bool newlyWon = false;  // false: the day had been won before
    };

    CalendarDay dateSelected = CalendarDay::Today();
    // Raised when a daily game is won, after its day is stored.
    engine::Event<> onDayWon;

    void SelectDate(const CalendarDay& date) { dateSelected = date; }
    void RecordWin(const CalendarDay& day, bool newlyWon);
    // The win whose animation has not played yet; taking it clears it.
    std::optional<DayWon> TakePendingWin();
    bool HasPendingWin() const { return pendingWin.has_value(); }

private:
    std::optional<DayWon> pendingWin;
};
