#pragma once
// The play modes. Keys built from a mode write its name ("Normal", "Daily"...).

enum class GameModeName : int { NONE = 0, Normal = 1, Daily = 2, Journey = 3, Battle = 4, Explore = 5 };

inline const char* GameModeNameText(GameModeName mode) {
    switch (mode) {
        case GameModeName::NONE:
            return "NONE";
        case GameModeName::Normal:
            return "Normal";
        case GameModeName::Daily:
            return "Daily";
        case GameModeName::Journey:
            return "Journey";
        case GameModeName::Battle:
            return "Battle";
        case GameModeName::Explore:
            return "Explore";
    }
    return "NONE";
}
