#pragma once
// How the statistics write times: minutes and seconds as the game clock
// shows them, or "--:--" where there is no time yet.
#include <string>

class StatisticsText {
public:
    static constexpr const char* NO_TIME = "--:--";

    static std::string Time(float seconds);
    // The best time of a record, "--:--" before the first win.
    static std::string BestTime(float bestTime);
};
