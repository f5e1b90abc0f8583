/*
 * Draws through the source's Range and keeps the number in resultValue until the next draw
 * overwrites it.
 */
#include "util/RandomIntValue.h"

#include "engine/core/Random.h"
#include "util/RandomUtility.h"

int RandomIntValue::GetValueRnd() {
    return GetValueRnd(engine::Random::Global());
}

int RandomIntValue::GetValueRnd(engine::Random& source) {
    resultValue = source.Range(minValue, maxValue);
    return resultValue;
}
