#pragma once
// How a duel is tuned: hearts, the difficulty duels are played at, the
// bot's pace and mistake rate, and the length of the duel clock. The bot
// places a number every few seconds, drawn per placement from the pace of
// the difficulty; the pace is set a little slower than a steady player who
// solves by singles and pairs (see the README and the pace test), so the
// bot is beatable at every difficulty but never a walkover.
#include <array>

struct DuelPace {
    float minSeconds = 0.0f;  // between two placements of the bot, both ends drawn
    float maxSeconds = 0.0f;
    float duelSeconds = 0.0f;  // the duel clock: when it runs out the higher score wins

    float MeanSeconds() const { return (minSeconds + maxSeconds) * 0.5f; }
};

class DuelTuning {
public:
    static constexpr int HEARTS = 3;
    static constexpr int DUEL_DIFFICULTY = 3;
    static constexpr int SCORE_PER_NUMBER = 100;
    // Percent of placements that are mistakes: the draw is 0..100 and below
    // this rate is a mistake. Three in a hundred makes a bot that loses its
    // three hearts in about one duel in five on the longer boards.
    static constexpr float MISTAKE_RATE = 3.0f;
    static constexpr float SEARCH_MIN_SECONDS = 2.0f;
    static constexpr float SEARCH_MAX_SECONDS = 4.0f;
    // The found opponent stays on the duel screen this long before the board opens.
    static constexpr float FOUND_SECONDS = 1.5f;
    static constexpr int LEVEL_OFFSET_MIN = -2;
    static constexpr int LEVEL_OFFSET_MAX = 3;  // excluded
    static constexpr int DIFFICULTY_COUNT = 6;

    // The pace of a difficulty index; an index outside the table gets the
    // pace of its nearest end.
    static const DuelPace& PaceFor(int difficulty);

private:
    static const std::array<DuelPace, DIFFICULTY_COUNT> PACES;
};
