#pragma once
// The statistics of one play mode, rule variant and difficulty, under a key
// such as "Normal_Normal_2". A new record has no best time yet: bestTime is
// the largest float until the first win.
#include <limits>
#include <string>

#include "engine/storage/JsonRecord.h"

struct StatisticsData {
    static constexpr float NO_BEST_TIME = std::numeric_limits<float>::max();

    std::string statisticsName;
    int gamesStarted = 0;
    int gamesWon = 0;
    int gamesLose = 0;
    int winRate = 0;
    int winsWithNoMistakes = 0;
    float bestTime = NO_BEST_TIME;
    float avgTime = 0.0f;
    float playedTime = 0.0f;
    int currentWinStreak = 0;
    int bestWinsStreak = 0;

    StatisticsData() = default;
    explicit StatisticsData(std::string key) : statisticsName(std::move(key)) {}

    bool HasBestTime() const { return bestTime < NO_BEST_TIME; }
};

SUDOKU_JSON_RECORD(StatisticsData, statisticsName, gamesStarted, gamesWon, gamesLose, winRate,
                   winsWithNoMistakes, bestTime, avgTime, playedTime, currentWinStreak, bestWinsStreak)
