#pragma once
// A random integer range set with the scene: GetValueRnd draws uniformly from
// minValue up to but not including maxValue and keeps the draw.
namespace engine {
class Random;
}

class RandomIntValue {
public:
    int minValue = 0;
    int maxValue = 1;
    int resultValue = 0;

    int GetValueRnd();
    // The same draw from a source of its own.
    int GetValueRnd(engine::Random& source);
};
