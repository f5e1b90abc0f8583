/*
 * Rebuilds a list of cages so that digits do not repeat within them, judged against the solved
 * board. Split cuts up the cages with repeats and keeps the others as they are; MergeSingleCells
 * then works on the whole list, so a cage that arrived with one cell is merged too. The cages must
 * cover the grid, because the merge uses the owner of each neighbouring cell as an index.
 */
#include "generator/CageRepeatSplitter.h"

#include <algorithm>

namespace GeneratorSubMatrix {

using SudokuBoardCreator::RandomSource;

namespace {

bool Adjacent(GridPosition a, GridPosition b) {
    // A distance of exactly 1 means a common edge; diagonal neighbours give 2 and a cell with
    // itself gives 0.
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

int DigitAt(GridPosition p, int side, const std::vector<int>& solution) {
    // The x of a position is the row and y the column: (2, 5) on side 9 reads entry 23.
    return solution[p.x * side + p.y];
}

bool HoldsDigit(const Cage& cage, int digit, int side, const std::vector<int>& solution) {
    return std::any_of(cage.begin(), cage.end(), [&](GridPosition p) { return DigitAt(p, side, solution) == digit; });
}

// The cage of every cell, row by row.
std::vector<int> OwnerTable(const std::vector<Cage>& cages, int side) {
    std::vector<int> owner(side * side, -1);
    for (int k = 0; k < static_cast<int>(cages.size()); ++k)
        for (GridPosition p : cages[k]) owner[p.x * side + p.y] = k;
    return owner;
}

}  // namespace

bool CageRepeatSplitter::RepeatsDigit(const Cage& cage, int side, const std::vector<int>& solution) {
    for (std::size_t i = 0; i < cage.size(); ++i)
        for (std::size_t j = i + 1; j < cage.size(); ++j)
            if (DigitAt(cage[i], side, solution) == DigitAt(cage[j], side, solution)) return true;
    return false;
}

bool CageRepeatSplitter::Split(std::vector<Cage>& cages, int side, const std::vector<int>& solution,
                               RandomSource& random) {
    std::vector<Cage> mended;
    for (const Cage& cage : cages) {
        if (!RepeatsDigit(cage, side, solution)) {
            mended.push_back(cage);
            continue;
        }
        for (Cage& piece : PiecesWithoutRepeats(cage, side, solution)) mended.push_back(std::move(piece));
    }
    // The caller's list is replaced before merging, so after a false result it does not hold the
    // original cages.
    cages = std::move(mended);
    return MergeSingleCells(cages, side, solution, random);
}

// Grows each piece from the first cell left over, taking in every touching cell whose
// digit the piece does not hold yet, so the pieces stay connected.
std::vector<Cage> CageRepeatSplitter::PiecesWithoutRepeats(const Cage& cage, int side,
                                                           const std::vector<int>& solution) {
    std::vector<Cage> pieces;
    Cage left = cage;
    // Each round takes at least the front cell out, so the loop ends. Digits 4, 7, 4 at (0, 0),
    // (0, 1), (1, 1) give the piece 4, 7 and then the second 4 alone.
    while (!left.empty()) {
        Cage piece{left.front()};
        left.erase(left.begin());
        for (bool grew = true; grew;) {
            grew = false;
            for (auto it = left.begin(); it != left.end(); ++it) {
                const bool touches = std::any_of(piece.begin(), piece.end(), [&](GridPosition p) { return Adjacent(p, *it); });
                if (!touches || HoldsDigit(piece, DigitAt(*it, side, solution), side, solution)) continue;
                piece.push_back(*it);
                left.erase(it);
                grew = true;
                // The erase invalidates the iterator, and the new cell may touch cells already
                // passed over, so the scan starts again.
                break;
            }
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

bool CageRepeatSplitter::MergeSingleCells(std::vector<Cage>& cages, int side, const std::vector<int>& solution,
                                          RandomSource& random) {
    for (int k = 0; k < static_cast<int>(cages.size()); ++k) {
        if (cages[k].size() != 1) continue;
        const GridPosition p = cages[k].front();
        // Rebuilt for each single cell, since every merge shifts cage indices.
        const std::vector<int> owner = OwnerTable(cages, side);
        std::vector<int> takers;
        const GridPosition around[] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
        for (GridPosition q : around) {
            if (q.x < 0 || q.y < 0 || q.x >= side || q.y >= side) continue;
            const int cage = owner[q.x * side + q.y];
            if (cage != k && !HoldsDigit(cages[cage], DigitAt(p, side, solution), side, solution))
                takers.push_back(cage);
        }
        if (takers.empty()) return false;
        const int taker = takers[random.NextInt(static_cast<int>(takers.size()))];
        // The taker's index refers to the list before the erase, so the cell is added first. Each
        // merge leaves one cage fewer, which bounds the restarts.
        cages[taker].push_back(p);
        cages.erase(cages.begin() + k);
        k = -1;  // indices moved: look again from the start
    }
    return true;
}

}  // namespace GeneratorSubMatrix
