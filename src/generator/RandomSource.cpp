/*
 * Produces a repeatable number stream: Reseed fills four state words from one seed, Next steps
 * them, and NextInt scales the upper half of an output to a bound.
 */
#include "generator/RandomSource.h"

namespace SudokuBoardCreator {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void RandomSource::Reseed(std::uint64_t seed) {
    // SplitMix advances seed through its reference, so the four words differ and cannot all be
    // zero, a state Next would never leave.
    for (auto& s : state) s = SplitMix(seed);
}

std::uint64_t RandomSource::Next() {
    const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
    // Must be taken before state[1] changes below.
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

int RandomSource::NextInt(int bound) {
    // Lemire's multiply-and-reject: unbiased, and the rejection almost never happens.
    const auto range = static_cast<std::uint32_t>(bound);
    std::uint64_t m = (Next() >> 32) * range;
    auto low = static_cast<std::uint32_t>(m);
    if (low < range) {
        // Equals 2^32 mod range in 32-bit arithmetic: for 10 it is 6, so low halves under 6 are
        // drawn again.
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            m = (Next() >> 32) * range;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(m >> 32);
}

}  // namespace SudokuBoardCreator
