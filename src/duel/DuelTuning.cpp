#include "duel/DuelTuning.h"

#include <algorithm>

// Beginner to Extreme. The clock is about one and a half times the bot's
// mean finishing time, so it ends only duels that both sides let drag.
const std::array<DuelPace, DuelTuning::DIFFICULTY_COUNT> DuelTuning::PACES{{
    {5.0f, 9.0f, 480.0f},
    {7.0f, 11.0f, 720.0f},
    {9.0f, 15.0f, 960.0f},
    {11.0f, 17.0f, 1200.0f},
    {13.0f, 21.0f, 1500.0f},
    {16.0f, 26.0f, 1800.0f},
}};

const DuelPace& DuelTuning::PaceFor(int difficulty) {
    const int index = std::clamp(difficulty, 0, DIFFICULTY_COUNT - 1);
    return PACES[static_cast<std::size_t>(index)];
}
