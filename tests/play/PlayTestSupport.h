#pragma once
// Fixtures shared by the play tests: level lines of a known solution, a log
// reader, and a clean resources folder and preference store per test.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Logger.h"

namespace playtest {

// A valid solution: raw value of (row, col) in 0..8.
inline int SolutionRaw(int row, int col) {
    return (row * 3 + row / 3 + col) % 9;
}

// A 9 x 9 level line; `isClue(row, col)` marks the given cells.
template <class IsClue>
std::string LevelLine(IsClue isClue, int rawOffset = 0) {
    std::string line = "7,3,3";
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            line +=
                std::string(",") + (isClue(r, c) ? "t" : "") + std::to_string(SolutionRaw(r, c) + rawOffset);
    return line;
}

// Clues on the main diagonal only: 72 cells to solve.
inline std::string DiagonalCluesLine() {
    return LevelLine([](int r, int c) { return r == c; });
}

// The level folder of each difficulty, as the shipped asset declarations name them.
inline std::string LevelFolder(int difficulty) {
    static const char* const NAMES[] = {"Beginner", "Easy", "Medium", "Hard", "Expert", "Extreme"};
    return std::string("Levels/") + NAMES[difficulty];
}

// Everything a test logged, plain text.
class LogCapture {
public:
    LogCapture()
        : id(engine::Logger::AddSink(
              [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); })) {}
    ~LogCapture() { engine::Logger::RemoveSink(id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::size_t Count(std::string_view part) const {
        std::size_t n = 0;
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) ++n;
        return n;
    }
    void Clear() { lines.clear(); }

    std::vector<std::string> lines;

private:
    int id;
};

}  // namespace playtest
