/*
 * Turns seconds into display text, with any best time at or above NO_BEST_TIME shown as NO_TIME.
 */
#include "statistics/StatisticsText.h"

#include "statistics/StatisticsData.h"
#include "util/StringUtility.h"

std::string StatisticsText::Time(float seconds) {
    return StringUtility::ConvertToMinuteSecond(seconds);
}

std::string StatisticsText::BestTime(float bestTime) {
    return bestTime >= StatisticsData::NO_BEST_TIME ? std::string(NO_TIME) : Time(bestTime);
}
