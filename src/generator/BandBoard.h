#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace SudokuBoardCreator {

// The layout of a 9 x 9 board as bitboards: for each number and band of three rows, one
// 27-bit word of cells, cell (r, c) being bit 9 * (r % 3) + c of band r / 3.
namespace Bands {
constexpr std::uint32_t ROW = 0x1FF;
constexpr std::uint32_t BAND = 0x7FFFFFF;
constexpr std::uint32_t BOX = 0x1C0E07;  // box 0 of a band; shift by 3 * box

constexpr std::uint32_t ColumnsToCells(std::uint32_t columns) {
    return columns * 0x40201u;  // the nine column bits copied into each of the three rows
}
constexpr std::uint32_t Columns(std::uint32_t w) {
    return (w | w >> 9 | w >> 18) & ROW;
}
constexpr bool AtMostOne(std::uint32_t x) {
    return (x & (x - 1)) == 0;
}

// Within the band: the row and box of a cell, without the cell.
struct PeerTable {
    std::array<std::uint32_t, 27> inBand{};
    constexpr PeerTable() {
        for (int p = 0; p < 27; ++p) inBand[p] = ((ROW << 9 * (p / 9)) | (BOX << 3 * (p % 9 / 3))) & ~(1u << p);
    }
};
inline constexpr PeerTable PEERS{};
}  // namespace Bands

// Where each number stands or may still go, one word per number and band; a solved cell
// keeps the bit of its own number only. The uniqueness proof and the strategy solver both
// work on it; placing a number costs a dozen word operations.
struct BandBoard {
    std::array<std::uint32_t, 27> cand{};  // [3 * number + band]
    std::array<std::uint32_t, 3> open{};   // unsolved cells per band

    // The board of these numbers (row by row, -1 for an empty cell): in one pass each
    // marks its cell and strikes its row, box and column, and the empty cells then take
    // every number not struck there. The numbers must not clash.
    static BandBoard FromNumbers(const std::array<std::int8_t, 81>& numbers) {
        using namespace Bands;
        BandBoard s;
        s.open = {BAND, BAND, BAND};
        std::array<std::uint32_t, 27> struck{};
        std::array<std::uint32_t, 9> columns{};
        for (int b = 0, i = 0; b < 3; ++b) {
            for (int p = 0; p < 27; ++p, ++i) {
                const int n = numbers[i];
                if (n < 0) continue;
                const std::uint32_t bit = 1u << p;
                s.cand[3 * n + b] |= bit;
                s.open[b] &= ~bit;
                struck[3 * n + b] |= PEERS.inBand[p];
                columns[n] |= 1u << (p % 9);
            }
        }
        for (int n = 0; n < 9; ++n) {
            const std::uint32_t columnCells = ColumnsToCells(columns[n]);
            for (int b = 0; b < 3; ++b) s.cand[3 * n + b] |= s.open[b] & ~(struck[3 * n + b] | columnCells);
        }
        return s;
    }

    // Puts `number` in the cell; the words that changed (bit 3 * number + band), or 0 when
    // the cell no longer allows the number. Every number loses the cell, then `number`
    // gets it back; no branches on the nine words.
    // With `exact` false the answer is every word of the band and of the number instead,
    // which saves finding out which of them held the cell.
    template <bool exact = true>
    std::uint32_t Place(int number, int band, int p) {
        using namespace Bands;
        const std::uint32_t bit = 1u << p;
        if (!(cand[3 * number + band] & bit)) return 0;
        constexpr std::uint32_t BAND_WORDS = 0x1249249;  // words 3 * n of band 0
        std::uint32_t touched = exact ? 1u << (3 * number + band) : BAND_WORDS << band | 7u << 3 * number;
        for (int n = 0; n < 9; ++n) {
            const std::uint32_t w = cand[3 * n + band];
            if constexpr (exact) touched |= ((w >> p) & 1u) << (3 * n + band);
            cand[3 * n + band] = w & ~bit;
        }
        cand[3 * number + band] = (cand[3 * number + band] & ~PEERS.inBand[p]) | bit;
        const std::uint32_t column = ColumnsToCells(1u << (p % 9));
        for (int b = 0; b < 3; ++b) {
            std::uint32_t& w = cand[3 * number + b];
            if constexpr (exact) {
                if (b != band && (w & column)) {
                    w &= ~column;
                    touched |= 1u << (3 * number + b);
                }
            } else if (b != band) {
                w &= ~column;
            }
        }
        open[band] &= ~bit;
        return touched;
    }

    bool Solved() const { return (open[0] | open[1] | open[2]) == 0; }
};

}  // namespace SudokuBoardCreator
