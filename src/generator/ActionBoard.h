#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace SudokuBoardCreator {

class RandomSource;

// The candidate board shared by the filling search, the thinning and the grader.
// Number sets and candidate flags are bit masks (bit n = number n), so a board side
// of up to 32 is supported. Cells live in one flat array; a byte per cell mirrors
// "candidate count when empty, 0xFF when filled" so that the search can find the
// fewest-candidates cells and the naked singles with a handful of vector compares.
class ActionBoard {
public:
    using Mask = std::uint32_t;
    static constexpr int MAX_SIZE = 32;

    // std::popcount is a library call on baseline x86-64; this inlines.
    static constexpr int CountBits(std::uint32_t x) {
        x = x - ((x >> 1) & 0x55555555u);
        x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
        return static_cast<int>((((x + (x >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
    }

    enum class UnitKind : std::uint8_t { Row = 0, Col = 1, Box = 2 };

    struct Cell {
        std::int16_t row = 0;
        std::int16_t col = 0;
        std::int16_t boxIndex = 0;
        std::int16_t index = 0;  // row * size + col
        int number = -1;
        Mask possibleNumbers = 0;
        int possibleNumbersCount = 0;
        // Naked groups this cell already belonged to: one bit per (unit kind, group size).
        std::uint32_t nakedGroups = 0;

        bool HasNumber() const { return number != -1; }
        std::vector<int> PossibleNumbers() const;
        std::string PossibleNumbersStr() const;
        std::string ToString() const;

        // Peers as indices into the board's flat cell array (see CellAt).
        std::span<const std::uint16_t> allSeenCells() const { return {seen, nAll}; }
        std::span<const std::uint16_t> colSeenCells() const { return {seen, nCol}; }
        std::span<const std::uint16_t> rowSeenCells() const { return {seen + nCol, nRow}; }
        std::span<const std::uint16_t> boxSeenCells() const { return {seen + nAll, nBox}; }

    private:
        friend class ActionBoard;
        const std::uint16_t* seen = nullptr;
        std::uint8_t nCol = 0, nRow = 0, nAll = 0, nBox = 0;
    };

    struct Undo {
        enum class Type : std::uint8_t { CellNumber = 0, RemovedPossibleNumber = 1, AddPossibleNumber = 2 };
        Type type;
        std::int8_t number;  // old number for CellNumber (-1 = empty), else the candidate
        std::uint8_t row;
        std::uint8_t col;
    };

    // Open undo groups, oldest first, kept as one flat entry list plus the start of each group.
    struct UndoStack {
        std::vector<Undo> entries;
        std::vector<std::uint32_t> groupStarts;
        std::size_t GroupCount() const { return groupStarts.size(); }
        std::span<const Undo> Group(std::size_t g) const;
    };

    // Deductions the grader already made on this board, so that a pattern that stays true
    // is neither found nor counted twice.
    struct Marks {
        std::vector<Mask> hiddenGroups;  // [kind][groupSize][unit] -> numbers
        std::vector<Mask> pointing;      // [box] -> numbers
        std::vector<Mask> boxLine;       // [row 0..N-1, then col N..2N-1] -> numbers
        int size = 0;
        Mask& Hidden(UnitKind kind, int groupSize, int unit);
        void Reset(int n);
    };

    ActionBoard() = default;
    ActionBoard(const ActionBoard&) = delete;
    ActionBoard& operator=(const ActionBoard&) = delete;

    bool UseLettersInsteadOfNumbers = false;
    int size = 0;
    int boxRows = 0;
    int boxCols = 0;
    int rBoxes = 0;
    int cBoxes = 0;

    std::vector<std::span<Cell>> cells;  // [row][col]
    std::vector<std::vector<Cell*>> colCells;
    std::vector<std::vector<Cell*>> boxCells;
    std::vector<Mask> boxNumbers, rowNumbers, colNumbers;
    Marks marked;
    std::vector<std::vector<int>> solvedState, unSolvedState;
    UndoStack undoStack;

    // Where the board's log lines go; empty means nowhere.
    std::function<void(const std::string&)> logSink;

    // An empty board of this box shape; a board of the same shape is emptied in place.
    void Init(int boxRowsValue, int boxColsValue);

    // The numbers, candidates and grading marks of `other`, a board of the same shape,
    // without its undo groups and snapshots: the state that placing its numbers on an
    // empty board and repeating its eliminations would give, at the cost of a copy.
    void CopyFrom(const ActionBoard& other);

    void SetNumber(int row, int col, int number);
    void RemoveNumber(int row, int col) { SetNumber(row, col, -1); }
    void SetCellNumber(int row, int col, int number);
    void AddPossibleNumber(int row, int col, int number);
    void RemovePossibleNumber(int row, int col, int number);

    void BeginUndo();
    void EndUndo();
    void ClearUndo();
    void CreateUndo(const Cell& cell, Undo::Type type, int number);

    void SetSolvedState();
    void SetUnSolvedState();

    int GetBoxIndex(int row, int col) const { return (row / boxRows) * cBoxes + (col / boxCols); }
    void GetBoxRowCol(int boxIndex, int& row, int& col) const;

    std::string ToString() const;
    std::string GetNumberPrintStr(int number) const;
    void PrintPossibleNumbers(int row, int col) const;

    // Flat access for the search and the grader.
    int CellCount() const { return size * size; }
    Cell& CellAt(int index) { return cellStore[index]; }
    const Cell& CellAt(int index) const { return cellStore[index]; }
    std::span<Cell* const> UnitCells(UnitKind kind, int unit) const;
    int EmptyCount() const { return emptyCount; }
    Mask UnitNumbers(const Cell& c) const {
        return rowNumbers[c.row] | colNumbers[c.col] | boxNumbers[c.boxIndex];
    }

    // Places `number` on an empty cell or empties a filled one, like SetNumber, by flat index.
    void SetNumberAt(int index, int number);
    // Clears candidate flags without an undo entry (the grader's eliminations); returns
    // the flags that were actually cleared.
    Mask ClearPossibleNumbers(Cell& cell, Mask numbers);

    // First empty cell at or after `from` with exactly one candidate, or -1.
    int NextNakedSingle(int from) const;
    // Index of an empty cell with the fewest candidates, chosen uniformly among the ties in
    // scan order; -1 when no cell is empty, -2 when an empty cell has no candidate left.
    int PickFewestCandidates(RandomSource& random) const;

    void Log(const std::string& line) const {
        if (logSink) logSink(line);
    }

private:
    // Empties a board of the same shape in place: the cells, their peer lists and the unit
    // lists are kept, so a new puzzle costs no allocation.
    void Clear();
    void Refresh(const Cell& c) {
        scanKey[c.index] = c.number < 0 ? std::uint8_t(c.possibleNumbersCount) : 0xFF;
    }
    void PlaceAt(Cell& cell, int number);
    void RemoveAt(Cell& cell);

    std::vector<Cell> cellStore;
    std::vector<std::uint16_t> peerStore;
    std::vector<std::vector<Cell*>> rowCellPtrs;
    // Padded to a multiple of 16 with 0xFF so vector loads never read past the end.
    std::vector<std::uint8_t> scanKey;
    int emptyCount = 0;
};

}  // namespace SudokuBoardCreator
