/*
 * Builds killer cages from groups of cells and checks cages read back from text before they are
 * used. Load runs its checks in a fixed order: parse, coverage of the board, then repeated digits.
 * Cages that pass go through RegisterCellsKiller like newly cut ones, so of the stored text only
 * the grouping and order of the cells survive.
 */
#include "variants/KillerCagesData.h"

#include <algorithm>

#include "engine/core/Logger.h"
#include "util/JsonArray.h"

using GeneratorSubMatrix::Cage;
using GeneratorSubMatrix::GridPosition;

std::vector<CellsKiller> KillerCagesData::RegisterCellsKiller(const std::vector<Cage>& cages,
                                                             const CorrectNumber& correctNumber) {
    std::vector<CellsKiller> result;
    for (std::size_t k = 0; k < cages.size(); ++k) {
        CellsKiller cage;
        cage.id = static_cast<int>(k);
        for (GridPosition p : cages[k]) cage.totalNumber += correctNumber(p.x, p.y);
        cage.cellsGridPosition = cages[k];
        cage.girdPositionShowClueNumber = SumCell(cages[k]);
        result.push_back(std::move(cage));
    }
    return result;
}

// The result can depend on cell order: for (0,1), (1,0) neither cell replaces the other, so the
// first stays. For (1,1), (0,1), (0,0) each later cell takes over and (0,0) wins. An empty cage
// gives a default position.
GridPosition KillerCagesData::SumCell(const Cage& cage) {
    GridPosition sumCell = cage.empty() ? GridPosition{} : cage.front();
    for (GridPosition p : cage)
        if (p.x <= sumCell.x && p.y <= sumCell.y) sumCell = p;
    return sumCell;
}

std::string KillerCagesData::ToJson(const std::vector<CellsKiller>& cages) {
    // No cages become an empty text, which Load takes as nothing stored and passes over without
    // logging an error.
    return cages.empty() ? std::string{} : JsonArray::ToJson(cages);
}

std::optional<std::vector<CellsKiller>> KillerCagesData::Load(std::string_view text, int side,
                                                             const CorrectNumber& correctNumber) {
    if (text.empty()) return std::nullopt;
    std::vector<CellsKiller> stored;
    if (!JsonArray::FromJson(text, stored) || stored.empty()) {
        engine::Logger::Error("[Killer] Stored cages cannot be read; new cages are cut.");
        return std::nullopt;
    }
    if (!CoversBoardOnce(stored, side)) {
        engine::Logger::Error("[Killer] Stored cages do not fit the board of the saved game; new cages are cut.");
        return std::nullopt;
    }
    std::vector<Cage> cages;
    for (const CellsKiller& cage : stored) cages.push_back(cage.cellsGridPosition);
    // Runs after the coverage check, so the solution is asked only for cells inside the board.
    if (std::any_of(cages.begin(), cages.end(), [&](const Cage& cage) { return RepeatsDigit(cage, correctNumber); })) {
        engine::Logger::Error("[Killer] A stored cage repeats a digit of the saved game; new cages are cut.");
        return std::nullopt;
    }
    return RegisterCellsKiller(cages, correctNumber);
}

bool KillerCagesData::CoversBoardOnce(const std::vector<CellsKiller>& cages, int side) {
    if (side <= 0) return false;
    std::vector<bool> taken(static_cast<std::size_t>(side * side), false);
    int covered = 0;
    for (const CellsKiller& cage : cages) {
        if (cage.cellsGridPosition.size() < 2) return false;
        for (GridPosition p : cage.cellsGridPosition) {
            // The bounds are tested before the lookup in taken, whose index is only valid inside
            // the board: with side 9, cell (2,3) is entry 21.
            if (p.x < 0 || p.y < 0 || p.x >= side || p.y >= side || taken[p.x * side + p.y]) return false;
            taken[p.x * side + p.y] = true;
            ++covered;
        }
    }
    // No cell was counted twice or from outside, so a full count proves that none is missing.
    return covered == side * side;
}

bool KillerCagesData::RepeatsDigit(const Cage& cage, const CorrectNumber& correctNumber) {
    std::vector<int> digits;
    for (GridPosition p : cage) digits.push_back(correctNumber(p.x, p.y));
    // Sorting puts equal digits side by side, where adjacent_find can see them.
    std::sort(digits.begin(), digits.end());
    return std::adjacent_find(digits.begin(), digits.end()) != digits.end();
}
