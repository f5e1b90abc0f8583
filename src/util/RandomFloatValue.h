#pragma once
// A random float range set with the scene: GetValueRnd draws uniformly from
// minValue to maxValue, both included, and keeps the draw.
class RandomFloatValue {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float resultValue = 0.0f;

    float GetValueRnd();
};
