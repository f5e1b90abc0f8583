#pragma once
// The saved form of a frozen game's ice: an array of two texts, the ice now and the ice
// the game started with (for a replay), each an array of frozen cells.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/BoardGeometry.h"
#include "variants/CellFrozen.h"

class FrozenIceData {
public:
    // One picture per layer: the thickest ice there is.
    static constexpr int MAX_THICKNESS = 3;

    struct Ice {
        std::vector<CellFrozen> now;
        std::vector<CellFrozen> origin;
    };

    // Empty text when either list is empty: no game to resume.
    static std::string ToJson(const Ice& ice);

    // Empty for an empty text or one that cannot be read (logged as "Frozen Load Data
    // Resume Failed"). Cells out of range are mended as FrozenIceRules::ClampStored says.
    static std::optional<Ice> Load(std::string_view text, const std::vector<bool>& toSolve,
                                   const SudokuBoardCreator::BoardGeometry& board);
};
