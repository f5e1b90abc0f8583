/*
 * Turns generator output into ranged numbers, from the global generator or, for the closed unit
 * draw, one the caller passes.
 */
#include "util/RandomUtility.h"

#include "engine/core/Random.h"

int RandomUtility::RandomInteger(int min, int max) {
    return engine::Random::Global().Range(min, max);
}

float RandomUtility::RandomFloat(float min, float max) {
    return static_cast<float>(min + (static_cast<double>(max) - min) * engine::Random::Global().Unit());
}

double RandomUtility::UnitInclusive() {
    return UnitInclusive(engine::Random::Global());
}

double RandomUtility::UnitInclusive(engine::Random& source) {
    // 53 random bits over 2^53 - 1 reach both 0 and 1.
    constexpr double MAX_53 = 9007199254740991.0;
    // The shift leaves 0 to 2^53 - 1, which double holds exactly, so the largest draw divides to
    // exactly 1.
    return static_cast<double>(source.Next() >> 11) / MAX_53;
}
