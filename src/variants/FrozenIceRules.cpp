#include "variants/FrozenIceRules.h"

#include <algorithm>

namespace {

bool SharesLine(const CellFrozen& cell, int x, int y) {
    return (cell.col == x) != (cell.row == y);  // same row or column, not the cell itself
}

}  // namespace

std::vector<CellFrozen> FrozenIceRules::DrawIce(const std::vector<bool>& toSolve, int side, int count,
                                                int minThickness, int maxThickness, const RandomInteger& random) {
    std::vector<int> free;
    for (int i = 0; i < side * side; ++i)
        if (toSolve[i]) free.push_back(i);
    std::vector<CellFrozen> ice;
    for (int n = 0; n < count && !free.empty(); ++n) {
        const int pick = random(0, static_cast<int>(free.size()));
        const int thickness = random(minThickness, maxThickness);
        ice.push_back({std::max(thickness, 1), free[pick] / side, free[pick] % side});
        free.erase(free.begin() + pick);
    }
    for (CellFrozen& cell : ice)
        cell.frozenState = std::clamp(MeltersOf(toSolve, side, ice, cell.col, cell.row), 1, cell.frozenState);
    return ice;
}

// Cells to solve in the row and column of (x, y), other than itself, that carry no ice.
int FrozenIceRules::MeltersOf(const std::vector<bool>& toSolve, int side, const std::vector<CellFrozen>& ice, int x,
                              int y) {
    int melters = 0;
    for (int k = 0; k < side; ++k) {
        if (k != y && toSolve[x * side + k] && !HasIce(ice, x, k)) ++melters;
        if (k != x && toSolve[k * side + y] && !HasIce(ice, k, y)) ++melters;
    }
    return melters;
}

std::vector<int> FrozenIceRules::MeltAfterCorrectNumber(std::vector<CellFrozen>& ice, int x, int y) {
    std::vector<int> melted;
    for (int i = 0; i < static_cast<int>(ice.size()); ++i) {
        if (ice[i].frozenState <= 0 || !SharesLine(ice[i], x, y)) continue;
        --ice[i].frozenState;
        melted.push_back(i);
    }
    return melted;
}

std::vector<int> FrozenIceRules::ThawStranded(std::vector<CellFrozen>& ice, int side, const IsSolved& solved) {
    std::vector<int> thawed;
    auto open = [&](int x, int y) { return !solved(x, y) && !HasIce(ice, x, y); };
    for (int i = 0; i < static_cast<int>(ice.size()); ++i) {
        const CellFrozen& cell = ice[i];
        if (cell.frozenState <= 0) continue;
        bool reachable = false;
        for (int k = 0; k < side && !reachable; ++k)
            reachable = (k != cell.row && open(cell.col, k)) || (k != cell.col && open(k, cell.row));
        if (reachable) continue;
        ice[i].frozenState = 0;
        thawed.push_back(i);
    }
    return thawed;
}

void FrozenIceRules::ClampStored(std::vector<CellFrozen>& ice, const std::vector<bool>& toSolve, int side,
                                 int maxThickness, const LogSink& log) {
    auto report = [&](const std::string& line) {
        if (log) log(line);
    };
    auto where = [](const CellFrozen& c) { return "(" + std::to_string(c.col) + ", " + std::to_string(c.row) + ")"; };
    // Distinct cells to solve only, so never more frozen cells than cells to solve.
    std::vector<CellFrozen> kept;
    for (CellFrozen cell : ice) {
        const bool inside = cell.col >= 0 && cell.row >= 0 && cell.col < side && cell.row < side;
        if (!inside || !toSolve[cell.col * side + cell.row]) {
            report("Frozen cell " + where(cell) + " is not a cell to solve; dropped");
            continue;
        }
        if (std::any_of(kept.begin(), kept.end(), [&](const CellFrozen& k) { return k.col == cell.col && k.row == cell.row; })) {
            report("Frozen cell " + where(cell) + " is stored twice; the first is kept");
            continue;
        }
        if (cell.frozenState < 0 || cell.frozenState > maxThickness) {
            const int clamped = std::clamp(cell.frozenState, 0, maxThickness);
            report("Frozen cell " + where(cell) + " thickness " + std::to_string(cell.frozenState) + " clamped to " +
                   std::to_string(clamped));
            cell.frozenState = clamped;
        }
        kept.push_back(cell);
    }
    ice = std::move(kept);
}

bool FrozenIceRules::HasIce(const std::vector<CellFrozen>& ice, int x, int y) {
    return std::any_of(ice.begin(), ice.end(),
                       [&](const CellFrozen& c) { return c.col == x && c.row == y && c.frozenState > 0; });
}
