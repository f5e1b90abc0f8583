/*
 * Folds a graphic's state into a running hash; the order of mixing matters.
 */
#include "engine/ui/Graphic.h"

#include <cstring>

namespace engine {

void Graphic::HashMix(std::uint64_t& hash, std::uint64_t value) {
    // FNV-1a style mixing; collisions only cost a skipped frame.
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
}

void Graphic::HashMix(std::uint64_t& hash, float value) {
    std::uint32_t bits = 0;
    // Hashes the exact bits, so 0.0 and -0.0 count as different.
    std::memcpy(&bits, &value, sizeof(bits));
    HashMix(hash, static_cast<std::uint64_t>(bits));
}

void Graphic::HashMix(std::uint64_t& hash, const Color& value) {
    HashMix(hash, value.r);
    HashMix(hash, value.g);
    HashMix(hash, value.b);
    HashMix(hash, value.a);
}

// An override has to call this or mix the color itself.
void Graphic::HashState(std::uint64_t& hash) const {
    HashMix(hash, color);
}

}  // namespace engine
