#include "generator/UniquenessSolver.h"

#include <bit>

#include "generator/ActionBoard.h"
#include "generator/BandBoard.h"

namespace SudokuBoardCreator {

namespace {

// A "mini-row" is the three cells of one row inside one box: mini-row 3 * row + box.
using namespace Bands;

struct Tables {
    // Mini-rows that may still hold the number, given the mini-rows that do (0: none may,
    // a row or box of the band has lost the number).
    std::array<std::uint16_t, 512> locked{};
    // The 27 cells of a set of mini-rows.
    std::array<std::uint32_t, 512> cellsOf{};
    // Per row of three boxes: which boxes are occupied.
    std::array<std::uint8_t, 512> boxesOf{};
    // Columns whose box (in this band) holds the number in that column only.
    std::array<std::uint16_t, 512> pointingColumns{};
    // Given columns confined to this band: the other columns of their boxes.
    std::array<std::uint16_t, 512> boxMates{};

    constexpr Tables() {
        for (int s = 0; s < 512; ++s) {
            for (int k = 0; k < 3; ++k)
                if ((s >> 3 * k) & 7) boxesOf[s] |= std::uint8_t(1 << k);
            for (int i = 0; i < 9; ++i)
                if ((s >> i) & 1) cellsOf[s] |= 7u << (9 * (i / 3) + 3 * (i % 3));
            for (int k = 0; k < 3; ++k) {
                const int group = (s >> 3 * k) & 7;
                if (group && AtMostOne(group)) pointingColumns[s] |= std::uint16_t(group << 3 * k);
            }
            for (int c = 0; c < 9; ++c)
                if ((s >> c) & 1) boxMates[s] |= std::uint16_t((7 << 3 * (c / 3)) & ~(1 << c));
            locked[s] = Settle(s);
        }
    }

    static constexpr std::uint16_t Settle(int s) {
        for (int before = -1; before != s;) {
            before = s;
            for (int r = 0; r < 3; ++r) {
                const int boxes = (s >> 3 * r) & 7;
                if (!boxes) return 0;
                // Confined to one box in this row: the box's other rows lose it.
                if (AtMostOne(boxes)) {
                    const int k = std::countr_zero(unsigned(boxes));
                    for (int r2 = 0; r2 < 3; ++r2)
                        if (r2 != r) s &= ~(1 << (3 * r2 + k));
                }
            }
            for (int k = 0; k < 3; ++k) {
                const int rows = ((s >> k) & 1) | ((s >> (k + 2)) & 2) | ((s >> (k + 4)) & 4);
                if (!rows) return 0;
                // Confined to one row in this box: the row's other boxes lose it.
                if (AtMostOne(rows)) {
                    const int r = std::countr_zero(unsigned(rows));
                    for (int k2 = 0; k2 < 3; ++k2)
                        if (k2 != k) s &= ~(1 << (3 * r + k2));
                }
            }
        }
        return std::uint16_t(s);
    }
};

// Built by the compiler: a function-local static would cost a guard check on every use.
constexpr Tables TABLES{};
constexpr const Tables& T() {
    return TABLES;
}

struct State : BandBoard {
    std::uint32_t dirty = 0;  // words to settle again, bit 3 * number + band

    // False when the cell no longer allows the number. The words to settle again are
    // gathered in a register: through `dirty` the loop would wait on its own stores.
    bool Place(int number, int band, int p) {
        const std::uint32_t touched = BandBoard::Place(number, band, p);
        dirty |= touched;
        return touched != 0;
    }

    // Locked candidates inside the band and its row singles, for one word.
    bool Settle(int k) {
        const Tables& t = T();
        const std::uint32_t w = cand[k];
        const int rows = t.boxesOf[w & ROW] | t.boxesOf[(w >> 9) & ROW] << 3 | t.boxesOf[w >> 18] << 6;
        const int keep = t.locked[rows];
        if (!keep) return false;
        const std::uint32_t settled = w & t.cellsOf[keep];
        cand[k] = settled;
        const int number = k / 3, band = k % 3;
        std::uint32_t singles = 0;
        for (int r = 0; r < 3; ++r) {
            const std::uint32_t row = settled & (ROW << 9 * r);
            if (AtMostOne(row)) singles |= row;
        }
        for (singles &= open[band]; singles; singles &= singles - 1)
            if (!Place(number, band, std::countr_zero(singles))) return false;
        return true;
    }

    // Column singles and the column/box locked candidates of one number.
    bool Columns(int number) {
        const Tables& t = T();
        std::uint32_t* w = &cand[3 * number];
        const std::uint32_t f0 = Bands::Columns(w[0]), f1 = Bands::Columns(w[1]),
                            f2 = Bands::Columns(w[2]);
        if ((f0 | f1 | f2) != ROW) return false;
        const std::uint32_t only[3] = {f0 & ~(f1 | f2), f1 & ~(f0 | f2), f2 & ~(f0 | f1)};
        const std::uint32_t pointing[3] = {t.pointingColumns[f0], t.pointingColumns[f1],
                                           t.pointingColumns[f2]};
        for (int b = 0; b < 3; ++b) {
            // Columns pinned by a box of another band, and the box mates of columns this
            // band holds alone.
            const std::uint32_t strike =
                ColumnsToCells((pointing[(b + 1) % 3] | pointing[(b + 2) % 3]) | t.boxMates[only[b]]) & w[b];
            if (strike) {
                w[b] &= ~strike;
                dirty |= 1u << (3 * number + b);
            }
        }
        return true;
    }

    // Cells with a single candidate left; false on a cell with none.
    bool NakedSingles(int band) {
        std::uint32_t ones = 0, twos = 0;
        for (int n = 0; n < 9; ++n) {
            const std::uint32_t w = cand[3 * n + band];
            twos |= ones & w;
            ones |= w;
        }
        if (open[band] & ~ones) return false;
        for (std::uint32_t single = ones & ~twos & open[band]; single; single &= single - 1) {
            const int p = std::countr_zero(single);
            int n = 0;
            while (!(cand[3 * n + band] & (1u << p)))
                if (++n == 9) return false;  // an earlier single took its last candidate
            if (!Place(n, band, p)) return false;
        }
        return true;
    }

    // The board is settled except for the dirty words (every word is dirty at the start).
    bool Propagate() {
        // Columns and naked singles look again only at the numbers and bands whose words
        // changed since they last did: elsewhere they would find nothing new.
        constexpr std::uint32_t BAND_WORDS = 0x1249249;  // words 3 * n of band 0
        std::uint32_t columnsDue = 0, singlesDue = 0;
        do {
            while (dirty) {
                const int k = std::countr_zero(dirty);
                dirty &= dirty - 1;
                columnsDue |= 1u << k;
                singlesDue |= 1u << k;
                if (!Settle(k)) return false;
            }
            for (int n = 0; n < 9; ++n) {
                if (!(columnsDue & 7u << 3 * n)) continue;
                columnsDue &= ~(7u << 3 * n);
                if (!Columns(n)) return false;
            }
            if (dirty) continue;
            for (int b = 0; b < 3; ++b) {
                if (!(singlesDue & BAND_WORDS << b)) continue;
                singlesDue &= ~(BAND_WORDS << b);
                if (!NakedSingles(b)) return false;
            }
        } while (dirty);
        return true;
    }

    bool Solved() const { return (open[0] | open[1] | open[2]) == 0; }
};

struct Search {
    const std::function<bool()>& stopping;
    std::array<std::int8_t, 81>* solution;
    int limit = 2;
    int solutions = 0;
    bool stopped = false;

    void Run(State& s) {
        if (stopping && stopping()) {
            stopped = true;
            return;
        }
        if (!s.Propagate()) return;
        if (s.Solved()) {
            if (++solutions == 1 && solution) Write(s);
            return;
        }
        // A cell with two candidates if there is one, else one with the fewest.
        int band = -1, p = -1;
        for (int b = 0; b < 3 && band < 0; ++b) {
            std::uint32_t ones = 0, twos = 0, threes = 0;
            for (int n = 0; n < 9; ++n) {
                const std::uint32_t w = s.cand[3 * n + b];
                threes |= twos & w;
                twos |= ones & w;
                ones |= w;
            }
            const std::uint32_t pairs = twos & ~threes & s.open[b];
            if (pairs) band = b, p = std::countr_zero(pairs);
        }
        if (band < 0) {
            int fewest = 10;
            for (int b = 0; b < 3; ++b) {
                for (std::uint32_t m = s.open[b]; m; m &= m - 1) {
                    const int q = std::countr_zero(m);
                    int count = 0;
                    for (int n = 0; n < 9; ++n) count += (s.cand[3 * n + b] >> q) & 1;
                    if (count < fewest) fewest = count, band = b, p = q;
                }
            }
        }
        const std::uint32_t bit = 1u << p;
        int last = 8;
        while (!(s.cand[3 * last + band] & bit)) --last;
        for (int n = 0; n <= last && solutions < limit && !stopped; ++n) {
            if (!(s.cand[3 * n + band] & bit)) continue;
            if (n == last) {
                // The last choice needs no copy of the board.
                s.Place(n, band, p);
                Run(s);
            } else {
                State child = s;
                child.Place(n, band, p);
                Run(child);
            }
        }
    }

    void Write(const State& s) const {
        for (int i = 0; i < 81; ++i) {
            const std::uint32_t bit = 1u << (i % 27);
            for (int n = 0; n < 9; ++n)
                if (s.cand[3 * n + i / 27] & bit) (*solution)[i] = std::int8_t(n);
        }
    }
};

}  // namespace

UniquenessSolver::Answer UniquenessSolver::Count(const Grid& grid, const std::function<bool()>& stopping,
                                                 std::array<std::int8_t, 81>* solution, int limit) {
    State s{};
    s.open = {BAND, BAND, BAND};
    for (int i = 0; i < 81; ++i) {
        const int n = grid.numbers[i], band = i / 27;
        const std::uint32_t bit = 1u << (i % 27);
        if (n >= 0) {
            s.cand[3 * n + band] |= bit;
            continue;
        }
        const unsigned allowed = grid.candidates[i] & 0x1FF;
        if (!allowed) return Answer::None;
        for (unsigned m = allowed; m; m &= m - 1) s.cand[3 * std::countr_zero(m) + band] |= bit;
    }
    // The numbers standing rule out their peers; a peer standing with the same number
    // means there is no solution. Their cells hold no other number's bit, so this is
    // lighter than Place.
    for (int i = 0; i < 81; ++i) {
        const int n = grid.numbers[i], band = i / 27, p = i % 27;
        if (n < 0) continue;
        std::uint32_t* w = &s.cand[3 * n];
        if (!(w[band] & (1u << p))) return Answer::None;
        const std::uint32_t column = ColumnsToCells(1u << (p % 9));
        w[0] &= ~column;
        w[1] &= ~column;
        w[2] &= ~column;
        w[band] = (w[band] & ~PEERS.inBand[p]) | (1u << p);
        s.open[band] &= ~(1u << p);
    }
    s.dirty = (1u << 27) - 1;
    Search search{stopping, solution, limit};
    search.Run(s);
    if (search.stopped) return Answer::Stopped;
    return search.solutions == 0 ? Answer::None : search.solutions == 1 ? Answer::One : Answer::Several;
}

UniquenessSolver::Answer UniquenessSolver::Count(const ActionBoard& board,
                                                 const std::function<bool()>& stopping) {
    return Count(FromBoard(board), stopping);
}

UniquenessSolver::Answer UniquenessSolver::OtherNumberPossible(const ActionBoard& board, int index,
                                                               int number,
                                                               const std::function<bool()>& stopping) {
    std::array<std::int8_t, 81> numbers;
    for (int i = 0; i < 81; ++i) numbers[i] = static_cast<std::int8_t>(board.CellAt(i).number);
    return OtherNumberPossible(numbers, index, number, stopping);
}

UniquenessSolver::Answer UniquenessSolver::OtherNumberPossible(const std::array<std::int8_t, 81>& numbers,
                                                               int index, int number,
                                                               const std::function<bool()>& stopping) {
    State s{};
    static_cast<BandBoard&>(s) = BandBoard::FromNumbers(numbers);
    s.cand[3 * number + index / 27] &= ~(1u << (index % 27));
    s.dirty = (1u << 27) - 1;
    Search search{stopping, nullptr, 1};
    search.Run(s);
    if (search.stopped) return Answer::Stopped;
    return search.solutions == 0 ? Answer::None : Answer::One;
}

UniquenessSolver::Grid UniquenessSolver::FromBoard(const ActionBoard& board) {
    Grid grid;
    for (int i = 0; i < 81; ++i) {
        const auto& cell = board.CellAt(i);
        grid.numbers[i] = std::int8_t(cell.number);
        grid.candidates[i] = cell.HasNumber() ? 0 : std::uint16_t(cell.possibleNumbers);
    }
    return grid;
}

UniquenessSolver::Grid UniquenessSolver::FromNumbers(const std::array<std::int8_t, 81>& numbers) {
    Grid grid;
    grid.numbers = numbers;
    grid.candidates.fill(0x1FF);
    return grid;
}

}  // namespace SudokuBoardCreator
