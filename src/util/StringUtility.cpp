/*
 * Formats clock times and colour tags, cuts UTF-8 text by code points, and holds the buffer behind
 * the header's string templates. The ColorText overloads pack their colour into one 32-bit value
 * and end in the same formatter.
 */
#include "util/StringUtility.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <utf8.h>

fmt::memory_buffer& StringUtility::Builder() {
    // Text from the previous call stays in the buffer, so callers clear it before appending.
    thread_local fmt::memory_buffer builder;
    return builder;
}

std::string StringUtility::ConvertToMinuteSecond(double seconds) {
    if (!(seconds > 0.0)) seconds = 0.0;  // also catches NaN
    // Fractions are dropped, not rounded: 125.7 becomes 125 and shows "02:05".
    auto whole = static_cast<long long>(std::floor(seconds));
    long long minutes = whole / 60;
    long long rest = whole % 60;
    return fmt::format("{:02}:{:02}", minutes, rest);
}

std::string StringUtility::ColorText(std::string_view text, std::uint32_t rgba) {
    return fmt::format("<color=#{:08X}>{}</color>", rgba, text);
}

std::string StringUtility::ColorText(std::string_view text, const engine::Color& color) {
    return ColorText(text, ToRgba8(color));
}

std::string StringUtility::ColorText(std::string_view text, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                     std::uint8_t a) {
    // Widened before shifting, since a red of 128 or more shifted by 24 would not fit a signed
    // int.
    std::uint32_t rgba = (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | a;
    return ColorText(text, rgba);
}

std::uint32_t StringUtility::ToRgba8(const engine::Color& color) {
    auto channel = [](float v) -> std::uint32_t {
        // NaN becomes 0 first, as clamp would let it through to lround.
        float clamped = std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f);
        return static_cast<std::uint32_t>(std::lround(clamped * 255.0f));
    };
    return (channel(color.r) << 24) | (channel(color.g) << 16) | (channel(color.b) << 8) | channel(color.a);
}

std::string StringUtility::FirstCharacters(std::string_view text, std::size_t count) {
    std::string valid;
    // Repaired first because unchecked::next below does no validation of its own.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    auto end = valid.begin();
    for (std::size_t i = 0; i < count && end != valid.end(); ++i) utf8::unchecked::next(end);
    return std::string(valid.begin(), end);
}
