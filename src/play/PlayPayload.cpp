/*
 * Converts a play request to and from a three-element array, identified by position and exact
 * type.
 */
#include "play/PlayPayload.h"

#include "engine/core/Logger.h"
#include "shared/BoxedValues.h"

std::any PlayPayload::ToAny() const {
    return BoxedValues{resume, difficultIndex, sudokuModeName};
}

std::optional<PlayPayload> PlayPayload::FromAny(const std::any& value) {
    if (const auto* payload = std::any_cast<PlayPayload>(&value)) return *payload;
    const auto* boxed = std::any_cast<BoxedValues>(&value);
    if (boxed && boxed->size() == 3) {
        const auto* resume = std::any_cast<bool>(&(*boxed)[0]);
        const auto* difficulty = std::any_cast<int>(&(*boxed)[1]);
        const auto* variant = std::any_cast<SudokuModeName>(&(*boxed)[2]);
        // All three casts must succeed. An array whose difficulty is a long instead of an int is
        // logged and refused, with no default filled in.
        if (resume && difficulty && variant) return PlayPayload{*resume, *difficulty, *variant};
    }
    engine::Logger::Error(
        "[PlayPayload] A play request needs [bool resume, int difficulty, SudokuModeName]; ignored");
    return std::nullopt;
}
