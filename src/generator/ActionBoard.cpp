/*
 * Holds a sudoku grid in which a cell carries a number and a bit mask of candidates, with masks of
 * the numbers used per row, column and box kept beside it. Init comes first: it builds the cells,
 * the unit lists and the peer lists that later edits walk. SetNumberAt splits an edit into placing
 * or removing a number, and both adjust the candidates of the peers. While an undo group is open,
 * those edits log entries that EndUndo takes back. The scans look only at scanKey, one byte per
 * cell, to choose the next cell to fill.
 */
#include "generator/ActionBoard.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "generator/RandomSource.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SudokuBoardCreator {

namespace {
using Mask = ActionBoard::Mask;
// Numbers are zero-based, so the value printed as 1 is bit 0. The -1 that marks an empty cell must
// not get here, as a negative shift is undefined.
constexpr Mask Bit(int n) {
    return Mask(1) << n;
}
}  // namespace

// ---- Cell -------------------------------------------------------------------------------

std::vector<int> ActionBoard::Cell::PossibleNumbers() const {
    std::vector<int> out;
    // m &= m - 1 drops the lowest set bit, so the numbers come out in ascending order: mask 10110
    // in binary gives 1, 2, 4. An empty mask gives an empty list.
    for (Mask m = possibleNumbers; m; m &= m - 1) out.push_back(std::countr_zero(m));
    return out;
}

// Keeps the zero-based numbers, unlike ActionBoard::ToString, which adds one: candidates 0 and 2
// read "0_2" here and "1_3" there.
std::string ActionBoard::Cell::PossibleNumbersStr() const {
    std::string out;
    for (Mask m = possibleNumbers; m; m &= m - 1) {
        if (!out.empty()) out += '_';
        out += std::to_string(std::countr_zero(m));
    }
    return out;
}

std::string ActionBoard::Cell::ToString() const {
    return std::to_string(row) + "," + std::to_string(col);
}

// ---- Undo stack and marks ---------------------------------------------------------------

std::span<const ActionBoard::Undo> ActionBoard::UndoStack::Group(std::size_t g) const {
    // at() throws when there is no group g. A group ends where the next one starts, and the last
    // runs to the end of the log: with starts 0 and 5 and 8 entries, group 0 is entries 0 to 4 and
    // group 1 is 5 to 7.
    const std::size_t begin = groupStarts.at(g);
    const std::size_t end = g + 1 < groupStarts.size() ? groupStarts[g + 1] : entries.size();
    return {entries.data() + begin, end - begin};
}

ActionBoard::Mask& ActionBoard::Marks::Hidden(UnitKind kind, int groupSize, int unit) {
    // A flat table indexed by kind, group size and unit. The + 1 makes room for group sizes 0 to
    // MAX_SIZE. With a MAX_SIZE of 32 and side 9, kind value 1, group size 2 and unit 4 land at
    // (33 + 2) * 9 + 4 = 319.
    return hiddenGroups.at((static_cast<int>(kind) * (MAX_SIZE + 1) + groupSize) * size + unit);
}

void ActionBoard::Marks::Reset(int n) {
    size = n;
    hiddenGroups.assign(3 * (MAX_SIZE + 1) * n, 0);
    pointing.assign(n, 0);
    // Two runs of n, where pointing has one.
    boxLine.assign(2 * n, 0);
}

// ---- Building ---------------------------------------------------------------------------

void ActionBoard::Init(int boxRowsValue, int boxColsValue) {
    // Checked before anything is written, so a rejected shape leaves the board as it was. The
    // limit on the side also lets a candidate set fit in one mask.
    if (boxRowsValue < 1 || boxColsValue < 1 || boxRowsValue * boxColsValue > MAX_SIZE)
        throw std::invalid_argument("box shape " + std::to_string(boxRowsValue) + "x" +
                                    std::to_string(boxColsValue) + " is not supported (side 1 to 32)");
    // The same shape keeps its storage and peer lists and only loses its contents. The test for an
    // empty store makes the first call build the board even if the shape fields already match.
    if (boxRowsValue == boxRows && boxColsValue == boxCols && !cellStore.empty()) {
        Clear();
        return;
    }
    boxRows = boxRowsValue;
    boxCols = boxColsValue;
    // Boxes counted down and across the grid. Boxes of 2 rows by 3 columns give side 6, with 3
    // boxes down and 2 across.
    rBoxes = boxCols;
    cBoxes = boxRows;
    size = boxRows * boxCols;
    const int n = size;
    // Side 32 is handled apart because shifting a 32-bit mask by 32 is undefined. For side 9 the
    // result is 512 - 1 = 511, bits 0 to 8.
    const Mask all = n == 32 ? ~Mask(0) : Bit(n) - 1;

    // The spans and pointers built below point into this vector, so it must not be resized without
    // rebuilding them.
    cellStore.assign(n * n, Cell{});
    cells.clear();
    rowCellPtrs.assign(n, {});
    colCells.assign(n, {});
    boxCells.assign(n, {});
    boxNumbers.assign(n, 0);
    rowNumbers.assign(n, 0);
    colNumbers.assign(n, 0);
    marked.Reset(n);
    solvedState.clear();
    unSolvedState.clear();
    undoStack.entries.clear();
    undoStack.groupStarts.clear();
    // Rounded up to whole blocks of 16 so that the vector scans can load the last block without
    // reading past the end: 81 cells take 96 bytes. The padding stays 0xFF, which the scans never
    // pick.
    scanKey.assign((n * n + 15) / 16 * 16, 0xFF);
    emptyCount = n * n;

    for (int r = 0; r < n; ++r) {
        cells.emplace_back(cellStore.data() + r * n, n);
        for (int c = 0; c < n; ++c) {
            Cell& cell = cellStore[r * n + c];
            cell.row = static_cast<std::int16_t>(r);
            cell.col = static_cast<std::int16_t>(c);
            cell.index = static_cast<std::int16_t>(r * n + c);
            cell.boxIndex = static_cast<std::int16_t>(GetBoxIndex(r, c));
            cell.possibleNumbers = all;
            cell.possibleNumbersCount = n;
            rowCellPtrs[r].push_back(&cell);
            colCells[c].push_back(&cell);
            Refresh(cell);
        }
    }
    for (int b = 0; b < n; ++b) {
        int r0, c0;
        GetBoxRowCol(b, r0, c0);
        for (int k = 0; k < boxRows; ++k)
            for (int l = 0; l < boxCols; ++l) boxCells[b].push_back(&cellStore[(r0 + k) * n + c0 + l]);
    }

    // Per cell: column peers, row peers, the box peers not yet listed (together: all
    // peers), then the full box peer list.
    const int nLine = n - 1;
    // Box peers that share neither row nor column with the cell. For 3x3 boxes that is 8 - 2 - 2 =
    // 4, so a cell has 8 + 8 + 4 = 20 distinct peers and perCell is 20 + 8 = 28.
    const int nBoxOnly = (n - 1) - (boxRows - 1) - (boxCols - 1);
    const int perCell = 2 * nLine + nBoxOnly + (n - 1);
    // Sized in full before the loop, since each cell keeps a raw pointer into this store and a
    // later reallocation would leave it dangling.
    peerStore.assign(static_cast<std::size_t>(perCell) * n * n, 0);
    for (Cell& cell : cellStore) {
        std::uint16_t* out = peerStore.data() + static_cast<std::size_t>(cell.index) * perCell;
        cell.seen = out;
        for (Cell* p : colCells[cell.col])
            if (p != &cell) *out++ = static_cast<std::uint16_t>(p->index);
        for (Cell* p : rowCellPtrs[cell.row])
            if (p != &cell) *out++ = static_cast<std::uint16_t>(p->index);
        // Skips the box cells already listed through the row or column. A peer listed twice would
        // be visited twice in the walks over all peers.
        for (Cell* p : boxCells[cell.boxIndex])
            if (p != &cell && p->row != cell.row && p->col != cell.col)
                *out++ = static_cast<std::uint16_t>(p->index);
        // The box peers again, this time complete, so that they can be read as one unbroken run.
        for (Cell* p : boxCells[cell.boxIndex])
            if (p != &cell) *out++ = static_cast<std::uint16_t>(p->index);
        cell.nCol = static_cast<std::uint8_t>(nLine);
        cell.nRow = static_cast<std::uint8_t>(nLine);
        cell.nAll = static_cast<std::uint8_t>(2 * nLine + nBoxOnly);
        cell.nBox = static_cast<std::uint8_t>(n - 1);
    }
}

// Empties the board but keeps what depends only on the shape: positions, unit lists and peer
// lists. Snapshots, marks and the undo log go too.
void ActionBoard::Clear() {
    const int n = size;
    const Mask all = n == 32 ? ~Mask(0) : Bit(n) - 1;
    for (Cell& cell : cellStore) {
        cell.number = -1;
        cell.possibleNumbers = all;
        cell.possibleNumbersCount = n;
        cell.nakedGroups = 0;
        Refresh(cell);
    }
    std::fill(boxNumbers.begin(), boxNumbers.end(), 0);
    std::fill(rowNumbers.begin(), rowNumbers.end(), 0);
    std::fill(colNumbers.begin(), colNumbers.end(), 0);
    marked.Reset(n);
    solvedState.clear();
    unSolvedState.clear();
    undoStack.entries.clear();
    undoStack.groupStarts.clear();
    emptyCount = n * n;
}

// Copies contents, not history: Init has already emptied the snapshots and the undo log, and they
// stay empty. Pointers are not copied either, because the ones Init built refer to this board's
// own storage.
void ActionBoard::CopyFrom(const ActionBoard& other) {
    Init(other.boxRows, other.boxCols);
    for (std::size_t i = 0; i < cellStore.size(); ++i) {
        Cell& cell = cellStore[i];
        const Cell& from = other.cellStore[i];
        cell.number = from.number;
        cell.possibleNumbers = from.possibleNumbers;
        cell.possibleNumbersCount = from.possibleNumbersCount;
        cell.nakedGroups = from.nakedGroups;
    }
    boxNumbers = other.boxNumbers;
    rowNumbers = other.rowNumbers;
    colNumbers = other.colNumbers;
    marked.hiddenGroups = other.marked.hiddenGroups;
    marked.pointing = other.marked.pointing;
    marked.boxLine = other.marked.boxLine;
    // Copied whole, which is why the loop above can write cells without calling Refresh.
    scanKey = other.scanKey;
    emptyCount = other.emptyCount;
}

void ActionBoard::GetBoxRowCol(int boxIndex, int& row, int& col) const {
    // Boxes are numbered left to right, then down, with boxRows of them in each band. For 2x3
    // boxes, box 3 starts at row (3 / 2) * 2 = 2 and column 3 * (3 % 2) = 3.
    row = (boxIndex / boxRows) * boxRows;
    col = boxCols * (boxIndex % boxRows);
}

// The span looks into the board's own lists, so it must not be kept across an Init with another
// shape.
std::span<ActionBoard::Cell* const> ActionBoard::UnitCells(UnitKind kind, int unit) const {
    switch (kind) {
        case UnitKind::Row:
            return rowCellPtrs[unit];
        case UnitKind::Col:
            return colCells[unit];
        default:
            return boxCells[unit];
    }
}

// ---- Numbers and candidates -------------------------------------------------------------

void ActionBoard::CreateUndo(const Cell& cell, Undo::Type type, int number) {
    // With no group open nothing is logged, so edits made outside BeginUndo are permanent.
    if (undoStack.groupStarts.empty()) return;
    undoStack.entries.push_back(Undo{type, static_cast<std::int8_t>(number),
                                     static_cast<std::uint8_t>(cell.row),
                                     static_cast<std::uint8_t>(cell.col)});
}

// Changes only the number, the empty count and the log. The unit masks and the peers' candidates
// are left to PlaceAt and RemoveAt.
void ActionBoard::SetCellNumber(int row, int col, int number) {
    Cell& cell = cellStore[row * size + col];
    if (cell.number == number) return;
    // Must run before the assignment, because the entry stores the number being replaced.
    CreateUndo(cell, Undo::Type::CellNumber, cell.number);
    // Each comparison counts as 0 or 1: filling an empty cell adds 0 - 1 = -1, emptying a filled
    // one adds 1, and swapping one number for another adds 0.
    emptyCount += (number < 0) - (cell.number < 0);
    cell.number = number;
    Refresh(cell);
}

void ActionBoard::SetNumber(int row, int col, int number) {
    SetNumberAt(row * size + col, number);
}

void ActionBoard::SetNumberAt(int index, int number) {
    Cell& cell = cellStore[index];
    // Besides saving work, this keeps RemoveAt from being called with -1 on a cell that is already
    // empty, where it would have no number to turn into a bit.
    if (cell.number == number) return;
    if (number < 0)
        RemoveAt(cell);
    else
        PlaceAt(cell, number);
}

// The cell's own candidates stay as they are; only its peers lose the number.
void ActionBoard::PlaceAt(Cell& cell, int number) {
    SetCellNumber(cell.row, cell.col, number);
    const Mask bit = Bit(number);
    boxNumbers[cell.boxIndex] |= bit;
    rowNumbers[cell.row] |= bit;
    colNumbers[cell.col] |= bit;
    const bool recording = !undoStack.groupStarts.empty();
    for (std::uint16_t p : cell.allSeenCells()) {
        Cell& peer = cellStore[p];
        // Only peers that really lose the candidate are logged. Otherwise undoing would give it to
        // cells that never had it and throw off their counts.
        if (!(peer.possibleNumbers & bit)) continue;
        if (recording)
            undoStack.entries.push_back(
                Undo{Undo::Type::RemovedPossibleNumber, static_cast<std::int8_t>(number),
                     static_cast<std::uint8_t>(peer.row), static_cast<std::uint8_t>(peer.col)});
        peer.possibleNumbers &= ~bit;
        --peer.possibleNumbersCount;
        Refresh(peer);
    }
}

void ActionBoard::RemoveAt(Cell& cell) {
    const int old = cell.number;
    SetCellNumber(cell.row, cell.col, -1);
    const Mask bit = Bit(old);
    // The unit masks are cleared before the peers are visited, since AddPossibleNumber refuses a
    // number that a unit still holds.
    boxNumbers[cell.boxIndex] &= ~bit;
    rowNumbers[cell.row] &= ~bit;
    colNumbers[cell.col] &= ~bit;
    for (std::uint16_t p : cell.allSeenCells()) {
        const Cell& peer = cellStore[p];
        // A peer that sees the same number in another of its units does not get it back.
        AddPossibleNumber(peer.row, peer.col, old);
    }
}

void ActionBoard::AddPossibleNumber(int row, int col, int number) {
    Cell& cell = cellStore[row * size + col];
    const Mask bit = Bit(number);
    if ((cell.possibleNumbers & bit) || (UnitNumbers(cell) & bit)) return;
    CreateUndo(cell, Undo::Type::AddPossibleNumber, number);
    cell.possibleNumbers |= bit;
    ++cell.possibleNumbersCount;
    Refresh(cell);
}

void ActionBoard::RemovePossibleNumber(int row, int col, int number) {
    Cell& cell = cellStore[row * size + col];
    const Mask bit = Bit(number);
    if (!(cell.possibleNumbers & bit)) return;
    CreateUndo(cell, Undo::Type::RemovedPossibleNumber, number);
    cell.possibleNumbers &= ~bit;
    --cell.possibleNumbersCount;
    Refresh(cell);
}

// Logs no undo entry. The returned mask holds just the candidates that were present and went:
// clearing 0110 from 1011 returns 0010 and lowers the count by one.
ActionBoard::Mask ActionBoard::ClearPossibleNumbers(Cell& cell, Mask numbers) {
    const Mask cleared = cell.possibleNumbers & numbers;
    if (cleared) {
        cell.possibleNumbers &= ~cleared;
        cell.possibleNumbersCount -= CountBits(cleared);
        Refresh(cell);
    }
    return cleared;
}

// ---- Undo -------------------------------------------------------------------------------

void ActionBoard::BeginUndo() {
    // A group is just the log's length at this moment, so groups can nest; EndUndo closes the
    // innermost.
    undoStack.groupStarts.push_back(static_cast<std::uint32_t>(undoStack.entries.size()));
}

void ActionBoard::EndUndo() {
    if (undoStack.groupStarts.empty()) throw std::out_of_range("EndUndo without an open undo group");
    const std::size_t begin = undoStack.groupStarts.back();
    undoStack.groupStarts.pop_back();
    // Cells are written directly rather than through the edit methods, which would append to the
    // log while it is being read whenever an outer group is open.
    for (std::size_t i = begin; i < undoStack.entries.size(); ++i) {
        const Undo& u = undoStack.entries[i];
        Cell& cell = cellStore[u.row * size + u.col];
        switch (u.type) {
            case Undo::Type::AddPossibleNumber:
                cell.possibleNumbers &= ~Bit(u.number);
                --cell.possibleNumbersCount;
                break;
            case Undo::Type::RemovedPossibleNumber:
                cell.possibleNumbers |= Bit(u.number);
                ++cell.possibleNumbersCount;
                break;
            case Undo::Type::CellNumber: {
                // An entry of -1 means the cell was empty before, so the bit to clear belongs to
                // the number there now. Otherwise the bit to set is that of the number coming
                // back.
                const int present = u.number < 0 ? cell.number : u.number;
                const Mask bit = Bit(present);
                if (u.number < 0) {
                    boxNumbers[cell.boxIndex] &= ~bit;
                    rowNumbers[cell.row] &= ~bit;
                    colNumbers[cell.col] &= ~bit;
                } else {
                    boxNumbers[cell.boxIndex] |= bit;
                    rowNumbers[cell.row] |= bit;
                    colNumbers[cell.col] |= bit;
                }
                emptyCount += (u.number < 0) - (cell.number < 0);
                cell.number = u.number;
                break;
            }
        }
        Refresh(cell);
    }
    // Drops just this group's entries; those of an outer group remain and can still be undone.
    undoStack.entries.resize(begin);
}

// Forgets the log without reverting anything: the edits stand, and recording stops until the next
// BeginUndo.
void ActionBoard::ClearUndo() {
    undoStack.entries.clear();
    undoStack.groupStarts.clear();
}

// ---- Snapshots --------------------------------------------------------------------------

namespace {
// Copies the numbers row by row, with -1 for an empty cell, so later edits do not alter a stored
// state.
std::vector<std::vector<int>> Snapshot(const std::vector<std::span<ActionBoard::Cell>>& rows) {
    std::vector<std::vector<int>> out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        auto& line = out.emplace_back();
        line.reserve(row.size());
        for (const auto& cell : row) line.push_back(cell.number);
    }
    return out;
}
}  // namespace

void ActionBoard::SetSolvedState() {
    solvedState = Snapshot(cells);
}
void ActionBoard::SetUnSolvedState() {
    unSolvedState = Snapshot(cells);
}

// ---- Scans ------------------------------------------------------------------------------

int ActionBoard::NextNakedSingle(int from) const {
    const int total = size * size;
#if defined(__SSE2__)
    const __m128i one = _mm_set1_epi8(1);
    // Starts at the block holding from and masks off the cells before it. For from = 20 the block
    // is 16 and skip is 4, so cells 16 to 19 are ignored. Later blocks use skip 0, and the search
    // does not wrap round.
    int chunk = from & ~15;
    unsigned skip = static_cast<unsigned>(from - chunk);
    for (; chunk < total; chunk += 16, skip = 0) {
        const __m128i keys = _mm_loadu_si128(reinterpret_cast<const __m128i*>(scanKey.data() + chunk));
        unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(keys, one)));
        hits &= ~0u << skip;
        if (hits) return chunk + std::countr_zero(hits);
    }
    return -1;
#else
    for (int i = from; i < total; ++i)
        if (scanKey[i] == 1) return i;
    return -1;
#endif
}

int ActionBoard::PickFewestCandidates(RandomSource& random) const {
    const int total = size * size;
    const int chunks = static_cast<int>(scanKey.size()) / 16;
#if defined(__SSE2__)
    __m128i low = _mm_set1_epi8(static_cast<char>(0xFF));
    for (int k = 0; k < chunks; ++k)
        low = _mm_min_epu8(low, _mm_loadu_si128(reinterpret_cast<const __m128i*>(scanKey.data() + 16 * k)));
    // Folds the 16 byte minimums into the lowest byte by halving: 8 against 8, then 4, 2 and 1.
    low = _mm_min_epu8(low, _mm_srli_si128(low, 8));
    low = _mm_min_epu8(low, _mm_srli_si128(low, 4));
    low = _mm_min_epu8(low, _mm_srli_si128(low, 2));
    low = _mm_min_epu8(low, _mm_srli_si128(low, 1));
    const int fewest = _mm_cvtsi128_si32(low) & 0xFF;
    // -1 means no cell is left to pick; -2 means some cell has key 0, a dead end. Callers must
    // tell both from a cell index.
    if (fewest == 0xFF) return -1;
    if (fewest == 0) return -2;
    const __m128i want = _mm_set1_epi8(static_cast<char>(fewest));
    // Up to 1024 cells: one 16-bit hit mask per chunk.
    std::uint16_t hits[64];
    int ties = 0;
    for (int k = 0; k < chunks; ++k) {
        const __m128i keys = _mm_loadu_si128(reinterpret_cast<const __m128i*>(scanKey.data() + 16 * k));
        hits[k] = static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(keys, want)));
        ties += CountBits(hits[k]);
    }
    // A random number is drawn only for a real tie. The scalar branch follows the same rule and
    // also counts ties in index order, so equal draws pick the same cell in both builds.
    int choice = ties == 1 ? 0 : random.NextInt(ties);
    // Has no end test: it relies on choice being below ties. With 2 hits in block 0, 3 in block 1
    // and choice 3, block 0 leaves choice 1, and the second hit of block 1 is taken.
    for (int k = 0;; ++k) {
        const int here = CountBits(hits[k]);
        if (choice < here) {
            unsigned m = hits[k];
            for (; choice > 0; --choice) m &= m - 1;
            return 16 * k + std::countr_zero(m);
        }
        choice -= here;
    }
#else
    (void)chunks;
    int fewest = 0xFF, ties = 0;
    for (int i = 0; i < total; ++i) {
        const int key = scanKey[i];
        if (key == 0) return -2;
        if (key < fewest) {
            fewest = key;
            ties = 1;
        } else if (key == fewest) {
            ++ties;
        }
    }
    if (fewest == 0xFF) return -1;
    int choice = ties == 1 ? 0 : random.NextInt(ties);
    // choice drops only on cells that match the minimum, because && skips the decrement for the
    // others.
    for (int i = 0; i < total; ++i)
        if (scanKey[i] == fewest && choice-- == 0) return i;
    return -1;
#endif
    (void)total;
}

// ---- Text forms -------------------------------------------------------------------------

std::string ActionBoard::GetNumberPrintStr(int number) const {
    // 65 is the character code of 'A', so number 0 prints as "A", or as "1" without letters.
    if (UseLettersInsteadOfNumbers) return std::string(1, static_cast<char>(65 + number));
    return std::to_string(number + 1);
}

std::string ActionBoard::ToString() const {
    std::string out;
    for (int r = 0; r < size; ++r) {
        if (r > 0) out += '\n';
        // An extra line break sets the bands of boxes apart, as the space below does for boxes
        // side by side.
        if (r > 0 && r % boxRows == 0) out += '\n';
        for (int c = 0; c < size; ++c) {
            if (c > 0 && c % boxCols == 0) out += ' ';
            const Cell& cell = cellStore[r * size + c];
            out += cell.HasNumber() ? GetNumberPrintStr(cell.number) : "_";
        }
    }
    out += "\n\n";
    for (int r = 0; r < size; ++r) {
        if (r > 0) out += '\n';
        for (int c = 0; c < size; ++c) {
            const Cell& cell = cellStore[r * size + c];
            if (cell.HasNumber()) continue;
            // One line per empty cell, with zero-based position but one-based candidates: row 0,
            // column 2 with candidates 0 and 2 gives "0,2 | 1_3". Letters are not used here even
            // when the grid above shows them.
            out += cell.ToString() + " | ";
            bool first = true;
            for (int n : cell.PossibleNumbers()) {
                if (!first) out += '_';
                first = false;
                out += std::to_string(n + 1);
            }
            out += '\n';
        }
    }
    return out;
}

void ActionBoard::PrintPossibleNumbers(int row, int col) const {
    for (int r = 0; r < size; ++r) {
        // -1 stands for every row, and likewise for columns below, so (-1, -1) logs the whole
        // board, filled cells included.
        if (row != -1 && r != row) continue;
        for (int c = 0; c < size; ++c) {
            if (col != -1 && c != col) continue;
            const Cell& cell = cellStore[r * size + c];
            std::string line = "r:" + std::to_string(r) + ",c:" + std::to_string(c) + " ";
            bool first = true;
            for (int n : cell.PossibleNumbers()) {
                if (!first) line += ',';
                first = false;
                line += GetNumberPrintStr(n);
            }
            Log(line);
        }
    }
}

}  // namespace SudokuBoardCreator
