#pragma once
// A random integer range set with the scene: GetValueRnd draws uniformly from
// minValue up to but not including maxValue and keeps the draw.
class RandomIntValue {
public:
    int minValue = 0;
    int maxValue = 1;
    int resultValue = 0;

    int GetValueRnd();
};
