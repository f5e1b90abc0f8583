#pragma once
// The one range check of a stored statistics record, run when the records
// are read. A value that play cannot give is repaired with one log line and
// nothing else in the record changes:
// - counts are never negative; wins and losses never more than the games
//   started, wins without mistakes and win streaks never more than the wins,
//   the current streak never more than the best;
// - the win rate is the one the counts give;
// - times are finite, not negative and below a thousand hours (a best time
//   that is not is "no best time yet").
// A key that no play mode, rule variant and difficulty can make
// ("<mode>_<variant>_<difficulty>") names a record the game never wrote.
#include <string>

#include "statistics/StatisticsData.h"

class StatisticsRecordCheck {
public:
    // Difficulties of the level catalogue, Beginner (0) to Extreme (5).
    static constexpr int DIFFICULTY_COUNT = 6;

    // Repairs `record` in place; the number of values repaired.
    static int Repair(StatisticsData& record);
    static bool IsPossibleKey(const std::string& key);
    // gamesWon / gamesStarted in percent, halves to the even neighbour.
    static int WinRate(const StatisticsData& record);

private:
    static bool RepairCount(const StatisticsData& record, const char* field, int& value, int most,
                            const char* why);
    static bool RepairTime(const StatisticsData& record, const char* field, float& value);
    static bool RepairBestTime(StatisticsData& record);
};
