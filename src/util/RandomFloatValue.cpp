/*
 * Scales a draw that can reach both ends of 0 to 1 onto the bounds and stores it, by default from
 * the global generator.
 */
#include "util/RandomFloatValue.h"

#include "engine/core/Random.h"
#include "util/RandomUtility.h"

float RandomFloatValue::GetValueRnd() {
    return GetValueRnd(engine::Random::Global());
}

float RandomFloatValue::GetValueRnd(engine::Random& source) {
    // Subtracting in double keeps bounds far apart from overflowing float.
    double draw = minValue + (static_cast<double>(maxValue) - minValue) * RandomUtility::UnitInclusive(source);
    resultValue = static_cast<float>(draw);
    return resultValue;
}
