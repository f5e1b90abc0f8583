#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "generator/GraderStrategy.h"

namespace SudokuBoardCreator {

class SudokuCreatorAction;

// One of the game's six difficulties: the strategies a puzzle must need, those it must
// not need, and the clue count the thinning aims at. Index 0 is the gentlest.
class Difficulty {
public:
    static constexpr int COUNT = 6;
    // The difficulty of the daily challenge and of the explore mode.
    static constexpr int DAILY_INDEX = 3;

    int index = 0;
    std::string_view name;  // also the catalogue folder under assets/Levels
    int desiredNumClues = 30;
    std::array<bool, GraderStrategy::COUNT> required{};
    std::array<bool, GraderStrategy::COUNT> rejected{};

    static const std::array<Difficulty, COUNT>& All();
    static const Difficulty& Get(int index) { return All().at(index); }
    // By index ("3") or by name, any letter case.
    static std::optional<int> FromName(std::string_view text);

    void ApplyTo(SudokuCreatorAction& job) const;
    std::string Describe() const;
};

}  // namespace SudokuBoardCreator
