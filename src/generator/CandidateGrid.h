#pragma once

#include <cstdint>
#include <vector>

namespace SudokuBoardCreator {

// The pencil marks a person keeps while solving: each cell's number or its candidates as
// a mask (bit n = number n), on a board of any box shape up to a side of 32. The ladder's
// techniques read and strike candidates here; placing a number strikes it from the
// cell's row, column and box at once.
//
// Units are those of BoardGeometry, as flat cell indices (row x N + column): rows
// 0..N-1, columns N..2N-1, boxes 2N..3N-1, each in reading order.
class CandidateGrid {
public:
    using Mask = std::uint32_t;

    struct Shape {
        int boxHeight = 3;
        int boxWidth = 3;
        int size = 9;
        std::vector<std::vector<int>> units;  // 3N units of N cells
        std::vector<std::uint8_t> rowOf, colOf, boxOf;
        std::vector<std::vector<int>> peers;  // each cell's row, column and box mates, once
    };

    // Numbers row by row, 0..N-1 or -1 for an empty cell.
    CandidateGrid(int boxHeight, int boxWidth, const std::vector<int>& numbers);
    // Pencil marks as a person left them: every cell empty with these candidates.
    static CandidateGrid FromCandidates(int boxHeight, int boxWidth, const std::vector<Mask>& candidates);

    int Size() const { return layout->size; }
    int CellCount() const { return layout->size * layout->size; }
    int Value(int cell) const { return values[cell]; }
    Mask Candidates(int cell) const { return candidates[cell]; }
    Mask AllNumbers() const { return all; }
    bool Solved() const { return empty == 0; }
    // Two clues clash, or a cell has no candidate left: no solution from here.
    bool Broken() const { return broken; }
    const std::vector<int>& Unit(int unit) const { return layout->units[unit]; }
    int UnitCount() const { return 3 * layout->size; }
    int RowUnit(int cell) const { return layout->rowOf[cell]; }
    int ColUnit(int cell) const { return layout->size + layout->colOf[cell]; }
    int BoxUnit(int cell) const { return 2 * layout->size + layout->boxOf[cell]; }
    bool Sees(int a, int b) const;

    void Place(int cell, int number);
    // Strikes `numbers` from an empty cell; true when one of them was a candidate.
    bool Strike(int cell, Mask numbers);

    // std::popcount is a library call on baseline x86-64; this inlines.
    static constexpr int CountBits(Mask x) {
        x = x - ((x >> 1) & 0x55555555u);
        x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
        return static_cast<int>((((x + (x >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
    }

private:
    const Shape* layout;
    std::vector<int> values;
    std::vector<Mask> candidates;
    Mask all = 0;
    int empty = 0;
    bool broken = false;
};

}  // namespace SudokuBoardCreator
