#pragma once

#include <chrono>
#include <ostream>

namespace LevelTool {

// A one-line progress bar for long runs, redrawn at most ten times a second.
class ProgressBar {
public:
    ProgressBar(std::ostream& out, long long total, bool enabled);
    void Update(long long done);
    void Finish();

private:
    void Draw(long long done);

    std::ostream& out;
    long long total;
    bool enabled;
    bool drawn = false;
    std::chrono::steady_clock::time_point start;
    std::chrono::steady_clock::time_point lastDraw;
};

}  // namespace LevelTool
