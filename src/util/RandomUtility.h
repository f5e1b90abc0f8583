#pragma once
// Draws from the one process-wide generator (engine::Random::Global(), seeded
// from the clock unless the game was started with a seed).
namespace engine {
class Random;
}

class RandomUtility {
public:
    // Uniform int in [min, max); min when the range is empty.
    static int RandomInteger(int min, int max);
    // min + (max - min) * a uniform double in [0, 1).
    static float RandomFloat(float min, float max);
    // A uniform double in [0, 1], both ends included (RandomFloatValue needs them).
    static double UnitInclusive();
    static double UnitInclusive(engine::Random& source);
};
