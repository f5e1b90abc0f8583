/*
 * Tracks which numbers each cell may still take, as one bit mask per cell. The constructor works
 * the masks out from the clues, or FromCandidates sets them directly; Place and Strike then narrow
 * them, using unit and peer tables shared by grids of the same box shape on one thread. A filled
 * cell has a value of 0 or more and an empty mask. The broken flag is raised when clues clash or
 * an empty cell runs out of candidates, and no method here lowers it.
 */
#include "generator/CandidateGrid.h"

#include "generator/BoardGeometry.h"

#include <map>
#include <memory>

namespace SudokuBoardCreator {

namespace {

// The board's units as flat cell indices, taken from the one board geometry.
std::unique_ptr<CandidateGrid::Shape> MakeShape(int h, int w) {
    const BoardGeometry geometry(h, w);
    auto s = std::make_unique<CandidateGrid::Shape>();
    const int n = geometry.Size();
    s->boxHeight = h;
    s->boxWidth = w;
    s->size = n;
    const auto index = [n](const BoardCell& cell) { return cell.row * n + cell.col; };
    // Unit numbers run rows, columns, boxes, so 3 * n covers them all; this geometry has no added
    // units.
    for (int u = 0; u < 3 * n; ++u) {
        std::vector<int> cells;
        for (const BoardCell& cell : geometry.CellsOfUnit(u)) cells.push_back(index(cell));
        s->units.push_back(std::move(cells));
    }
    s->rowOf.resize(n * n);
    s->colOf.resize(n * n);
    s->boxOf.resize(n * n);
    s->peers.resize(n * n);
    for (int cell = 0; cell < n * n; ++cell) {
        const int r = cell / n, c = cell % n;
        s->rowOf[cell] = static_cast<std::uint8_t>(r);
        s->colOf[cell] = static_cast<std::uint8_t>(c);
        // BoxUnit counts from 2 * n, so the centre cell of a 9 x 9 board gives 22 - 18 = box 4.
        s->boxOf[cell] = static_cast<std::uint8_t>(geometry.BoxUnit(r, c) - 2 * n);
        for (const BoardCell& peer : geometry.PeersOf(r, c)) s->peers[cell].push_back(index(peer));
    }
    return s;
}

// Each worker thread keeps its own shapes: ratings run on many threads at once.
const CandidateGrid::Shape& ShapeOf(int h, int w) {
    // Grids keep a plain pointer to a shape stored here, so a grid must not outlive the thread
    // that built it.
    thread_local std::map<std::pair<int, int>, std::unique_ptr<CandidateGrid::Shape>> shapes;
    auto& slot = shapes[{h, w}];
    if (!slot) slot = MakeShape(h, w);
    return *slot;
}

}  // namespace

CandidateGrid::CandidateGrid(int boxHeight, int boxWidth, const std::vector<int>& numbers)
    : layout(&ShapeOf(boxHeight, boxWidth)) {
    const int n = layout->size;
    // Shifting by the full width of a type is undefined, hence the separate case for 32. Side 9
    // gives 511, bits 0 to 8.
    all = n == 32 ? ~Mask(0) : (Mask(1) << n) - 1;
    values.assign(n * n, -1);
    candidates.assign(n * n, 0);
    empty = n * n;
    // The numbers of each unit first, then every empty cell's candidates from its three
    // units: far cheaper than placing the clues one by one.
    std::vector<Mask> held(3 * n, 0);
    for (int cell = 0; cell < n * n; ++cell) {
        const int v = numbers[cell];
        if (v < 0) continue;
        const Mask bit = Mask(1) << v;
        Mask& row = held[RowUnit(cell)];
        Mask& col = held[ColUnit(cell)];
        Mask& box = held[BoxUnit(cell)];
        // Tested before the bit is added, or each clue would clash with itself. A clashing clue is
        // still stored.
        if ((row | col | box) & bit) broken = true;  // two equal clues share a unit
        row |= bit;
        col |= bit;
        box |= bit;
        values[cell] = v;
        --empty;
    }
    for (int cell = 0; cell < n * n; ++cell) {
        if (values[cell] >= 0) continue;
        // On side 9, units that together hold numbers 0, 1 and 2 leave 511 & ~7 = 504, numbers 3
        // to 8.
        candidates[cell] = all & ~(held[RowUnit(cell)] | held[ColUnit(cell)] | held[BoxUnit(cell)]);
        if (!candidates[cell]) broken = true;
    }
}

CandidateGrid CandidateGrid::FromCandidates(int boxHeight, int boxWidth, const std::vector<Mask>& marks) {
    // Starts with every cell empty, so a cell given a single candidate still counts as empty. The
    // marks need one entry per cell.
    CandidateGrid grid(boxHeight, boxWidth, std::vector<int>(marks.size(), -1));
    for (std::size_t cell = 0; cell < marks.size(); ++cell) {
        grid.candidates[cell] = marks[cell] & grid.all;
        if (!grid.candidates[cell]) grid.broken = true;
    }
    return grid;
}

bool CandidateGrid::Sees(int a, int b) const {
    return a != b && (layout->rowOf[a] == layout->rowOf[b] || layout->colOf[a] == layout->colOf[b] ||
                      layout->boxOf[a] == layout->boxOf[b]);
}

// The cell must be empty, since the count of empty cells drops on every call; whether the number
// was still a candidate is not checked.
void CandidateGrid::Place(int cell, int number) {
    const Mask bit = Mask(1) << number;
    values[cell] = number;
    candidates[cell] = 0;
    --empty;
    Mask* marks = candidates.data();
    for (int peer : layout->peers[cell]) {
        // Filled peers have no bits left, so they are skipped here and cannot raise the broken
        // flag.
        if (!(marks[peer] & bit)) continue;
        marks[peer] &= ~bit;
        if (!marks[peer]) broken = true;
    }
}

bool CandidateGrid::Strike(int cell, Mask numbers) {
    // True means something was cleared: striking bits 0 and 1 from a cell with bits 1 and 2 leaves
    // bit 2. A last candidate is not placed.
    if (values[cell] >= 0 || !(candidates[cell] & numbers)) return false;
    candidates[cell] &= ~numbers;
    if (!candidates[cell]) broken = true;
    return true;
}

}  // namespace SudokuBoardCreator
