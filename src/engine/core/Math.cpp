/*
 * Converts colours between hex text and packed 8-bit channels; one bad digit rejects the whole
 * string, so no half-parsed colour comes out.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamping stops an out-of-range channel from spilling into its neighbours when ToRgba8 shifts and
// ORs them; 0.5 becomes 127.5 and rounds to 128.
std::uint32_t Channel(float value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Color Color::FromHex(const char* hex) {
    const Color magenta{1.0f, 0.0f, 1.0f, 1.0f};
    if (hex == nullptr || hex[0] != '#') return magenta;
    const std::size_t length = std::strlen(hex + 1);
    if (length != 6 && length != 8) return magenta;
    // Alpha starts at 255, so a six-digit string, which fills three bytes, comes out opaque.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < length / 2; ++i) {
        const int high = HexDigit(hex[1 + 2 * i]);
        const int low = HexDigit(hex[2 + 2 * i]);
        if (high < 0 || low < 0) return magenta;
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return FromRgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::uint32_t Color::ToRgba8() const {
    return (Channel(r) << 24) | (Channel(g) << 16) | (Channel(b) << 8) | Channel(a);
}

}  // namespace engine
