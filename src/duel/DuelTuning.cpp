#include "duel/DuelTuning.h"

#include <algorithm>

// Beginner to Extreme. The clock is about the time the bot needs on average
// for a board of the difficulty (its empty cells at its mean pace): in about
// half the duels the bot finishes first, in the others the clock ends the
// duel and the higher score wins. A player who keeps the bot's pace is
// always in the race.
const std::array<DuelPace, DuelTuning::DIFFICULTY_COUNT> DuelTuning::PACES{{
    {5.0f, 9.0f, 300.0f},
    {7.0f, 11.0f, 450.0f},
    {9.0f, 15.0f, 630.0f},
    {11.0f, 17.0f, 780.0f},
    {13.0f, 21.0f, 960.0f},
    {16.0f, 26.0f, 1230.0f},
}};

const DuelPace& DuelTuning::PaceFor(int difficulty) {
    const int index = std::clamp(difficulty, 0, DIFFICULTY_COUNT - 1);
    return PACES[static_cast<std::size_t>(index)];
}
