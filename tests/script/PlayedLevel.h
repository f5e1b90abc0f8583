#pragma once
// The level record of a `state` line read the way a player sees the board:
// which cells were given, which digit belongs where, what was placed and
// noted. Script tests use it to write the taps of a game they play.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace script_test {

class PlayedLevel {
public:
    explicit PlayedLevel(const nlohmann::ordered_json& level) : record(level) {}

    int Size() const { return record.at("gridSize").get<int>(); }
    bool IsClue(int row, int col) const { return Raw("defaultState", row, col) != -1; }
    // The shown digit of the solution: the stored value moved by the game's shift.
    int Solution(int row, int col) const {
        return (Raw("correctNumbersList", row, col) + record.at("numClueRandom").get<int>()) % Size() + 1;
    }
    // A digit that is never right in this cell.
    int WrongDigit(int row, int col) const { return Solution(row, col) % Size() + 1; }
    int Placed(int row, int col) const { return Cell(row, col).at("num").get<int>(); }
    std::vector<int> Notes(int row, int col) const {
        return Cell(row, col).at("notesNumber").get<std::vector<int>>();
    }
    int Mistakes() const { return record.at("currentMistakes").get<int>(); }

    // The cells a player still has to fill, in reading order.
    std::vector<std::pair<int, int>> OpenCells() const {
        std::vector<std::pair<int, int>> cells;
        for (int row = 0; row < Size(); ++row)
            for (int col = 0; col < Size(); ++col)
                if (!IsClue(row, col) && Placed(row, col) != Solution(row, col)) cells.emplace_back(row, col);
        return cells;
    }
    // `cell` and `digit` steps that place the solution into every open cell.
    std::string SolvingSteps() const {
        std::string steps;
        for (const auto& [row, col] : OpenCells())
            steps += "cell " + std::to_string(row) + " " + std::to_string(col) + "\ndigit " +
                     std::to_string(Solution(row, col)) + "\n";
        return steps;
    }

private:
    int Raw(const char* table, int row, int col) const {
        return record.at(table).at(row).at("elements").at(col).get<int>();
    }
    const nlohmann::ordered_json& Cell(int row, int col) const {
        return record.at("cellsData").at(row).at("cells").at(col);
    }

    nlohmann::ordered_json record;
};

}  // namespace script_test
