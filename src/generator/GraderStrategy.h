#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace SudokuBoardCreator {

// The ten strategies the grader can require or reject, by index, with the names the level
// tool accepts on its command line.
class GraderStrategy {
public:
    static constexpr int COUNT = 10;
    enum Index : int {
        HiddenSingles = 0,
        NakedPairs = 1,
        NakedTriples = 2,
        HiddenPairs = 3,
        HiddenTriples = 4,
        NakedQuads = 5,
        HiddenQuads = 6,
        PointingPairs = 7,
        BoxLineReductions = 8,
        RandomPlacements = 9,
    };

    static std::string_view Name(int index);
    // Accepts the name or the index as text.
    static std::optional<int> FromName(std::string_view name);
    static std::string AllNames();
};

}  // namespace SudokuBoardCreator
