#pragma once
// One stored preference: an int, a float or a text. The index of the variant
// is the kind written next to the value in the database, so the order of the
// alternatives is part of the file format and must never change.
#include <string>
#include <variant>

namespace engine {

enum class PreferenceKind : int { Int = 0, Float = 1, String = 2 };

using PreferenceValue = std::variant<int, float, std::string>;

inline PreferenceKind KindOf(const PreferenceValue& value) {
    return static_cast<PreferenceKind>(value.index());
}

inline const char* PreferenceKindName(PreferenceKind kind) {
    switch (kind) {
        case PreferenceKind::Int:
            return "int";
        case PreferenceKind::Float:
            return "float";
        case PreferenceKind::String:
            return "string";
    }
    return "unknown";
}

}  // namespace engine
