#pragma once
// What the command line asked of one run of the game.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace app {

struct WindowSize {
    int width = 540;
    int height = 960;
};

struct GameOptions {
    bool headless = false;
    std::string dataDir;                   // "" = the player's default data folder
    std::optional<engine::WallTime> date;  // the local date and time the game starts from
    std::optional<std::uint64_t> seed;
    WindowSize size;
    std::string scriptFile;
    std::string screenshotFile;  // written when the game quits
    bool verbose = false;
    std::string logFile;             // "" = game.log in the data folder
    bool framesPacedByHost = false;  // the web page's animation timer calls each frame
};

}  // namespace app
