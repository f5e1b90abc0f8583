#pragma once
// Texts built all over the game: labels, keys and log lines. Values are
// concatenated without separators through one shared text builder (one per
// thread, so the generator's worker may use it too).
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Math.h"

class StringUtility {
public:
    template <class T>
    static std::string CreateString(const T& value) {
        auto& builder = Builder();
        builder.clear();
        Append(builder, value);
        return std::string(builder.data(), builder.size());
    }

    template <class... Ts>
    static std::string CreateStringWithParams(const Ts&... values) {
        auto& builder = Builder();
        builder.clear();
        (Append(builder, values), ...);
        return std::string(builder.data(), builder.size());
    }

    // The clock of the game header and the resume button: whole minutes, ":",
    // whole seconds, each with a leading "0" below 10. Minutes are not folded
    // into hours (3725 s is "62:05"); negative times show "00:00".
    static std::string ConvertToMinuteSecond(double seconds);

    // "<color=#RRGGBBAA>text</color>", the colour in upper-case hex.
    static std::string ColorText(std::string_view text, std::uint32_t rgba);
    static std::string ColorText(std::string_view text, const engine::Color& color);
    static std::string ColorText(std::string_view text, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                 std::uint8_t a = 255);
    // 0xRRGGBBAA of a float colour, each channel rounded to the nearest step.
    static std::uint32_t ToRgba8(const engine::Color& color);
    // The first `count` characters (code points, not bytes) of a UTF-8
    // text: "Январь" gives "Янв". Broken bytes count as one replacement
    // character each.
    static std::string FirstCharacters(std::string_view text, std::size_t count);

private:
    static fmt::memory_buffer& Builder();

    template <class T>
    static void Append(fmt::memory_buffer& builder, const T& value) {
        auto out = std::back_inserter(builder);
        if constexpr (std::is_same_v<T, bool>) {
            // The game's texts write booleans as "True" / "False".
            fmt::format_to(out, "{}", value ? "True" : "False");
        } else if constexpr (std::is_enum_v<T>) {
            fmt::format_to(out, "{}", static_cast<std::underlying_type_t<T>>(value));
        } else {
            fmt::format_to(out, "{}", value);
        }
    }
};
