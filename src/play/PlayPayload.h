#pragma once
// What a play request carries: resume or new, the difficulty index and the
// rule variant. On the object channels it travels as BoxedValues
// [bool resume, int difficulty index, SudokuModeName variant].
#include <any>
#include <optional>

#include "play/SudokuModeName.h"

struct PlayPayload {
    bool resume = false;
    int difficultIndex = 0;
    SudokuModeName sudokuModeName = SudokuModeName::Normal;

    std::any ToAny() const;
    // The payload of a channel's object, or nothing (with an error line) when
    // the object is not such an array. A PlayPayload itself is accepted too.
    static std::optional<PlayPayload> FromAny(const std::any& value);
};
