#include "util/RandomIntValue.h"

#include "util/RandomUtility.h"

int RandomIntValue::GetValueRnd() {
    resultValue = RandomUtility::RandomInteger(minValue, maxValue);
    return resultValue;
}
