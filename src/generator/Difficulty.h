#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace SudokuBoardCreator {

class SudokuCreatorAction;

// One of the game's six difficulties: a rung of the technique ladder (LadderRater) and
// the clue count the thinning aims at. Index 0 is the gentlest; the rung is the index.
class Difficulty {
public:
    static constexpr int COUNT = 6;
    // The difficulty of the daily challenge and of the explore mode.
    static constexpr int DAILY_INDEX = 3;

    int index = 0;
    std::string_view name;  // also the catalogue folder under assets/Levels
    int desiredNumClues = 30;
    std::string_view needs;  // what a puzzle of the rung needs, for people

    static const std::array<Difficulty, COUNT>& All();
    static const Difficulty& Get(int index) { return All().at(index); }
    // By index ("3") or by name, any letter case.
    static std::optional<int> FromName(std::string_view text);

    void ApplyTo(SudokuCreatorAction& job) const;
    std::string Describe() const;
};

}  // namespace SudokuBoardCreator
