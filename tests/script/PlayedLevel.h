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
    // A digit that is never right in this cell and whose pad key still takes
    // taps: a digit standing in all its cells has faded out of the pad.
    int WrongDigit(int row, int col) const {
        const int first = Solution(row, col) % Size() + 1;
        for (int step = 0; step < Size() - 1; ++step) {
            const int digit = (first - 1 + step) % Size() + 1;
            if (digit != Solution(row, col) && !Complete(digit)) return digit;
        }
        return first;
    }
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
    bool Complete(int digit) const {
        int standing = 0;
        for (int row = 0; row < Size(); ++row)
            for (int col = 0; col < Size(); ++col)
                if (Solution(row, col) == digit && (IsClue(row, col) || Placed(row, col) == digit)) ++standing;
        return standing >= Size();
    }
    int Raw(const char* table, int row, int col) const {
        return record.at(table).at(row).at("elements").at(col).get<int>();
    }
    const nlohmann::ordered_json& Cell(int row, int col) const {
        return record.at("cellsData").at(row).at("cells").at(col);
    }

    nlohmann::ordered_json record;
};

}  // namespace script_test
