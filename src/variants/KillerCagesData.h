#pragma once
// The cages of a killer game: made from the cutter's cages and the record's solution, and
// their saved form. Sums always come from the record, never from the stored text, so a
// stored sum that was changed or left from another game cannot tell the player a wrong
// total.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/GridPosition.h"
#include "variants/CellsKiller.h"

class KillerCagesData {
public:
    // The shown solution digit of a cell (x, y).
    using CorrectNumber = std::function<int(int x, int y)>;

    // Numbers the cages in order, adds up their sums and picks each one's sum cell.
    static std::vector<CellsKiller> RegisterCellsKiller(const std::vector<GeneratorSubMatrix::Cage>& cages,
                                                        const CorrectNumber& correctNumber);

    static std::string ToJson(const std::vector<CellsKiller>& cages);

    // Reads stored cages for a board of `side` cells a side. Empty when the text is empty,
    // is not a cage array, or its cages do not cover the board exactly once with cages of
    // two or more cells that repeat no digit of the record (each fault logged); otherwise the cages with ids, sums and sum
    // cells made again from the record.
    static std::optional<std::vector<CellsKiller>> Load(std::string_view text, int side,
                                                        const CorrectNumber& correctNumber);

    // The cell that shows the sum: the first cell, replaced by a later one that lies
    // neither lower nor further right.
    static GeneratorSubMatrix::GridPosition SumCell(const GeneratorSubMatrix::Cage& cage);

private:
    static bool CoversBoardOnce(const std::vector<CellsKiller>& cages, int side);
    static bool RepeatsDigit(const GeneratorSubMatrix::Cage& cage, const CorrectNumber& correctNumber);
};
