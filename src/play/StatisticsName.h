#pragma once
// What one statistics update changes (stored as its int).

enum class StatisticsName : int {
    GamesStarted = 0,
    GamesWon = 1,
    GamesLose = 2,
    WinsWithNoMistakes = 3,
    BestTime = 4,
    PlayedTime = 5
};
