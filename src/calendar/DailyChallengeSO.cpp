/*
 * Holds the latest win until it is taken, storing it before onDayWon so listeners can already read
 * it.
 */
#include "calendar/DailyChallengeSO.h"

void DailyChallengeSO::RecordWin(const CalendarDay& day, bool newlyWon) {
    pendingWin = DayWon{day, newlyWon};
    onDayWon.Raise();
}

std::optional<DailyChallengeSO::DayWon> DailyChallengeSO::TakePendingWin() {
    std::optional<DayWon> win = pendingWin;
    pendingWin.reset();
    return win;
}
