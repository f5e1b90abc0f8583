#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "generator/TetrominoDataSO.h"

// What the killer tests share: the shipped cage shapes and the Hard catalogue, the levels
// an explore game starts from.
namespace KillerFixtures {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string AssetPath(const std::string& relative) {
    return std::string(SUDOKU_SOURCE_DIR) + "/assets/" + relative;
}

inline std::vector<GeneratorSubMatrix::TetrominoDataSO> ShippedShapes(std::vector<std::string>* errors) {
    std::vector<GeneratorSubMatrix::TetrominoDataSO> shapes;
    std::istringstream list(ReadFile(AssetPath("Killer/shapes.txt")));
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line.front() == '#') continue;
        for (auto& shape : GeneratorSubMatrix::TetrominoDataSO::ParseShapes(ReadFile(AssetPath("Killer/" + line)), line, errors))
            shapes.push_back(std::move(shape));
    }
    return shapes;
}

// A catalogue level as shown digits (raw value + 1) and its clue flags.
struct Level {
    std::array<std::int8_t, 81> solution{};
    std::array<bool, 81> clues{};
};

inline Level HardLevel(int number) {
    Level level;
    std::istringstream items(ReadFile(AssetPath("Levels/Hard/" + std::to_string(number))));
    std::string item;
    for (int skip = 0; skip < 3; ++skip) std::getline(items, item, ',');
    for (int i = 0; i < 81 && std::getline(items, item, ','); ++i) {
        level.clues[i] = item.front() == 't';
        level.solution[i] = static_cast<std::int8_t>(std::stoi(item.substr(level.clues[i] ? 1 : 0)) + 1);
    }
    return level;
}

}  // namespace KillerFixtures
