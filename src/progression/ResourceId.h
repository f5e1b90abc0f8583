#pragma once
// What a reward line, a price or a counter on screen is counted in. The
// values are stored in reward tables and saved games: never renumber them.
#include <cstdint>
#include <string_view>

enum class ResourceId : std::int32_t { None = 0, Hint = 1, Life = 2, Exp_Gained = 3 };

// The enum's own name ("Hint", "Exp_Gained"), for log lines and keys; an
// unknown value is "ResourceId(7)"-like text so a bad table is still readable.
std::string_view ResourceIdName(ResourceId id);
