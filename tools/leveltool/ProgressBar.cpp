/*
 * Redraws a bar, count and average rate in place by returning to the line start. When disabled,
 * nothing is written. Finish skips the throttle, draws the total and ends the line.
 */
#include "leveltool/ProgressBar.h"

#include <cstdio>
#include <string>

namespace LevelTool {

ProgressBar::ProgressBar(std::ostream& outStream, long long totalCount, bool isEnabled)
    : out(outStream),
      total(totalCount),
      enabled(isEnabled),
      start(std::chrono::steady_clock::now()),
      lastDraw(start) {}

void ProgressBar::Update(long long done) {
    if (!enabled) return;
    const auto now = std::chrono::steady_clock::now();
    // The first call draws at once, since `drawn` is still false.
    if (drawn && now - lastDraw < std::chrono::milliseconds(100)) return;
    lastDraw = now;
    Draw(done);
}

void ProgressBar::Finish() {
    if (!enabled) return;
    Draw(total);
    out << "\n" << std::flush;
}

void ProgressBar::Draw(long long done) {
    constexpr int WIDTH = 30;
    // Multiplying first keeps the fraction: 50 of 200 gives 30 * 50 / 200 = 7. A zero total shows
    // a full bar.
    const int filled = total > 0 ? static_cast<int>(WIDTH * done / total) : WIDTH;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.1f/s", seconds > 0 ? done / seconds : 0.0);
    out << "\r[" << std::string(filled, '#') << std::string(WIDTH - filled, '.') << "] " << done << "/"
        << total << "  " << rate << std::flush;
    drawn = true;
}

}  // namespace LevelTool
