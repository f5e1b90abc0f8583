#pragma once

#include <optional>
#include <string_view>

namespace SudokuBoardCreator {

// The human techniques of the difficulty ladder, in the order players learn them and
// the rater tries them. Each belongs to one rung (tier) of the ladder; the rung of a
// puzzle is the highest rung of any technique its solving needed.
class LadderTechnique {
public:
    enum Index : int {
        NakedSingle = 0,
        HiddenSingle,
        PointingPair,
        BoxLineReduction,
        NakedPair,
        HiddenPair,
        NakedTriple,
        HiddenTriple,
        XWing,
        XYWing,
        SimpleColouring,
        XYZWing,
        Swordfish,
        NakedQuad,
        HiddenQuad,
        Jellyfish,
    };
    static constexpr int COUNT = 16;
    // Rungs 0 (naked singles) to 4 (quads, fish, wings, colouring); rung 5 is a puzzle no
    // technique of the ladder finishes: it takes chains or trial.
    static constexpr int BEYOND = 5;

    static int Tier(int technique);
    static std::string_view Name(int technique);
    static std::optional<int> FromName(std::string_view name);
};

}  // namespace SudokuBoardCreator
