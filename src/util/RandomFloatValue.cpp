#include "util/RandomFloatValue.h"

#include "util/RandomUtility.h"

float RandomFloatValue::GetValueRnd() {
    double draw = minValue + (static_cast<double>(maxValue) - minValue) * RandomUtility::UnitInclusive();
    resultValue = static_cast<float>(draw);
    return resultValue;
}
