#include "engine/core/Random.h"

#include <chrono>

namespace engine {

// Our own mapping from the 64-bit stream, not std::uniform_int_distribution:
// the standard libraries differ there, and a seed must give the same game
// on every phone build.
int Random::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps the draw uniform: drop the top partial bucket.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span + 1) % span;
    std::uint64_t value = engine();
    while (value > limit) value = engine();
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(value % span));
}

double Random::Unit() {
    // The top 53 bits make every double in [0, 1) on the 2^-53 grid equally likely.
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

Random& Random::Global() {
    static Random global(
        static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return global;
}

}  // namespace engine
