/*
 * Holds the rules for placing, melting and repairing ice. In a CellFrozen, col is the first board
 * index and row the second, so col is compared with x and with the board's own row. DrawIce places
 * the ice, MeltAfterCorrectNumber takes layers off, and ThawStranded frees cells that no open cell
 * can reach. Thawed cells stay in the list with a state of 0, so the indices returned keep
 * pointing at the same entries.
 */
#include "variants/FrozenIceRules.h"

#include <algorithm>

namespace {

bool SharesLine(const CellFrozen& cell, int x, int y) {
    // Against (4, 7), the cell (4, 2) matches in one index only and shares a line; (4, 7) itself
    // matches in both and does not.
    return (cell.col == x) != (cell.row == y);  // same row or column, not the cell itself
}

}  // namespace

using SudokuBoardCreator::BoardGeometry;

// Counts the other cells in the row and column of (x, y) that pass the test. The two lines cross
// only at (x, y), which is left out, so no cell is counted twice.
template <typename Test>
int FrozenIceRules::CountInLines(const BoardGeometry& board, int x, int y, Test test) {
    int count = 0;
    for (int unit : {board.RowUnit(x), board.ColumnUnit(y)})
        for (const auto& cell : board.CellsOfUnit(unit))
            if ((cell.row != x || cell.col != y) && test(cell.row, cell.col)) ++count;
    return count;
}

std::vector<CellFrozen> FrozenIceRules::DrawIce(const std::vector<bool>& toSolve, const BoardGeometry& board,
                                                int count, int minThickness, int maxThickness,
                                                const RandomInteger& random) {
    const int side = board.Size();
    std::vector<int> free;
    for (int i = 0; i < board.CellCount(); ++i)
        if (toSolve[i]) free.push_back(i);
    std::vector<CellFrozen> ice;
    for (int n = 0; n < count && !free.empty(); ++n) {
        // random must leave out its upper bound, as free.size() is one past the last index.
        const int pick = random(0, static_cast<int>(free.size()));
        const int thickness = random(minThickness, maxThickness);
        // On a side of 9, index 23 becomes col 2 and row 5. At least one layer also keeps the
        // lower limit of the clamp below from exceeding its upper one.
        ice.push_back({std::max(thickness, 1), free[pick] / side, free[pick] % side});
        // A drawn cell leaves the pool, so none is frozen twice.
        free.erase(free.begin() + pick);
    }
    // Thickness is cut only after all the ice is placed, since each cell's melters depend on where
    // the rest lies. With 2 melters, 3 layers become 2; with none, 1 remains. No state falls to 0
    // here, so the order of the cells does not affect the result.
    for (CellFrozen& cell : ice)
        cell.frozenState = std::clamp(MeltersOf(toSolve, board, ice, cell.col, cell.row), 1, cell.frozenState);
    return ice;
}

// Cells to solve in the row and column of (x, y), other than itself, that carry no ice.
int FrozenIceRules::MeltersOf(const std::vector<bool>& toSolve, const BoardGeometry& board,
                              const std::vector<CellFrozen>& ice, int x, int y) {
    return CountInLines(board, x, y,
                        [&](int r, int c) { return toSolve[r * board.Size() + c] && !HasIce(ice, r, c); });
}

std::vector<int> FrozenIceRules::MeltAfterCorrectNumber(std::vector<CellFrozen>& ice, int x, int y) {
    std::vector<int> melted;
    for (int i = 0; i < static_cast<int>(ice.size()); ++i) {
        // Skipping bare entries keeps the state from going below 0.
        if (ice[i].frozenState <= 0 || !SharesLine(ice[i], x, y)) continue;
        --ice[i].frozenState;
        melted.push_back(i);
    }
    return melted;
}

std::vector<int> FrozenIceRules::ThawStranded(std::vector<CellFrozen>& ice, const BoardGeometry& board,
                                              const IsSolved& solved) {
    std::vector<int> thawed;
    // An open cell can still be filled in: neither solved nor under ice.
    auto open = [&](int x, int y) { return !solved(x, y) && !HasIce(ice, x, y); };
    // One pass is enough, because thawing only adds open cells. If two unsolved frozen cells share
    // a row and have no other open cell, the first thaws and then counts as open for the second,
    // which keeps its ice.
    for (int i = 0; i < static_cast<int>(ice.size()); ++i) {
        if (ice[i].frozenState <= 0 || CountInLines(board, ice[i].col, ice[i].row, open) > 0) continue;
        ice[i].frozenState = 0;
        thawed.push_back(i);
    }
    return thawed;
}

void FrozenIceRules::ClampStored(std::vector<CellFrozen>& ice, const std::vector<bool>& toSolve,
                                 const BoardGeometry& board, int maxThickness, const LogSink& log) {
    auto report = [&](const std::string& line) {
        if (log) log(line);
    };
    auto where = [](const CellFrozen& c) { return "(" + std::to_string(c.col) + ", " + std::to_string(c.row) + ")"; };
    // Distinct cells to solve only, so never more frozen cells than cells to solve.
    std::vector<CellFrozen> kept;
    for (CellFrozen cell : ice) {
        // IsInside comes first, so toSolve is never indexed with a position off the board.
        if (!board.IsInside(cell.col, cell.row) || !toSolve[cell.col * board.Size() + cell.row]) {
            report("Frozen cell " + where(cell) + " is not a cell to solve; dropped");
            continue;
        }
        // Only positions are compared; a later duplicate is dropped even if its thickness differs.
        if (std::any_of(kept.begin(), kept.end(), [&](const CellFrozen& k) { return k.col == cell.col && k.row == cell.row; })) {
            report("Frozen cell " + where(cell) + " is stored twice; the first is kept");
            continue;
        }
        // 0 is a valid state, so cells already thawed when the game was saved are kept.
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
