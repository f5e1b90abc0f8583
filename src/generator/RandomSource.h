#pragma once

#include <cstdint>

namespace SudokuBoardCreator {

// The generator's pseudo-random source: xoshiro256** seeded through splitmix64. It is our
// own rather than a standard engine plus distribution so that a seed gives the same
// puzzle with every standard library, and because a bounded draw costs one multiply.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) { Reseed(seed); }

    void Reseed(std::uint64_t seed);
    std::uint64_t Next();
    // Uniform in [0, bound); bound must be positive.
    int NextInt(int bound);
    // Uniform in [minValue, maxValue).
    int Range(int minValue, int maxValue) { return minValue + NextInt(maxValue - minValue); }

private:
    std::uint64_t state[4] = {};
};

}  // namespace SudokuBoardCreator
