#pragma once
// A seedable random source. One process-wide instance (Global) serves the
// game; tests and --seed make it repeatable.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine(seed) {}
    // Uniform int in [min, max); min when the range is empty.
    int Range(int min, int max);
    // Uniform double in [0, 1).
    double Unit();
    std::uint64_t Next() { return engine(); }
    void Seed(std::uint64_t seed) { engine.seed(seed); }
    std::mt19937_64& Engine() { return engine; }

    // Seeded from the clock until someone calls Global().Seed(n).
    static Random& Global();

private:
    std::mt19937_64 engine;
};

}  // namespace engine
