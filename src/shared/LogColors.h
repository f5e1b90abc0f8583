#pragma once
// The named colours of the game's log lines (0xRRGGBBAA).
#include <cstdint>

struct LogColors {
    static constexpr std::uint32_t CYAN = 0x00FFFFFF;    // saves
    static constexpr std::uint32_t ORANGE = 0xE6AC00FF;  // warnings (230, 172, 0)
    static constexpr std::uint32_t RED = 0xE63900FF;     // warnings (230, 57, 0)
};
