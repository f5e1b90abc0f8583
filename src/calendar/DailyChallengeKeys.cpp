/*
 * Turns a date into its saved game's key and a short date line.
 */
#include "calendar/DailyChallengeKeys.h"

#include <fmt/format.h>

#include "shared/SaveAndLoadData.h"

std::string DailyChallengeKeys::ResumeKey(const CalendarDay& date) {
    return fmt::format("Daily_{:02}_{:02}_{}", date.month, date.day, date.year);
}

std::string DailyChallengeKeys::InfoLine(const CalendarDay& date) {
    // Adding 100 keeps negative years in range: -5 gives -5, then 95.
    return fmt::format("{:02}/{:02}/{:02}", date.month, date.day, ((date.year % 100) + 100) % 100);
}

// An empty saved string counts as no game.
bool DailyChallengeKeys::HasResumableGame(const CalendarDay& date) {
    return !SaveAndLoadData::GetString(ResumeKey(date), "").empty();
}
