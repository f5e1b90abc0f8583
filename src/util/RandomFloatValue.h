#pragma once
// A random float range set with the scene: GetValueRnd draws uniformly from
// minValue to maxValue, both included, and keeps the draw.
namespace engine {
class Random;
}

class RandomFloatValue {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float resultValue = 0.0f;

    float GetValueRnd();
    // The same draw from a source of its own (the duel bot keeps one, so the
    // player's taps never shift its sequence).
    float GetValueRnd(engine::Random& source);
};
