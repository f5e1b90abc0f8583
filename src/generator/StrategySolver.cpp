#include "generator/StrategySolver.h"

#include <bit>

#include "generator/BandBoard.h"

namespace SudokuBoardCreator {

namespace {

constexpr std::uint16_t ALL = 0x1FF;

// Set bits of a nine-bit mask: std::popcount is a library call on baseline x86-64.
struct BitCounts {
    std::array<std::uint8_t, 512> of{};
    constexpr BitCounts() {
        for (int x = 1; x < 512; ++x) of[x] = std::uint8_t(of[x >> 1] + (x & 1));
    }
};
constexpr BitCounts BIT_COUNTS{};
constexpr int Bits(unsigned x) {
    return BIT_COUNTS.of[x];
}

// Units 0-8 are the rows, 9-17 the columns, 18-26 the boxes; a box lists its cells row by
// row, so position 3 * k + l is row k, column l inside it.
struct Geometry {
    std::array<std::array<std::uint8_t, 9>, 27> units{};
    std::array<std::uint32_t, 81> unitsOf{};  // bit u: the cell lies in unit u

    constexpr Geometry() {
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j) {
                units[i][j] = std::uint8_t(9 * i + j);
                units[9 + i][j] = std::uint8_t(9 * j + i);
                units[18 + i][j] = std::uint8_t(9 * (3 * (i / 3) + j / 3) + 3 * (i % 3) + j % 3);
            }
        for (int u = 0; u < 27; ++u)
            for (int j = 0; j < 9; ++j) unitsOf[units[u][j]] |= 1u << u;
    }
};

constexpr Geometry GEOMETRY{};

class Solver {
public:
    Solver(const std::array<std::int8_t, 81>& numbers, int watch)
        : board(BandBoard::FromNumbers(numbers)),
          watchBand(watch < 0 ? 0 : watch / 27),
          watchBit(watch < 0 ? 0 : 1u << (watch % 27)) {}

    bool Broken() const { return broken; }
    bool Solved() const { return board.Solved(); }
    // The watched cell has its number.
    bool Watched() const { return watchBit && !(board.open[watchBand] & watchBit); }

    // Naked singles, and hidden singles when `hidden` is set, until there are none.
    void Singles(bool hidden) {
        while (!broken && !Watched()) {
            if (NakedSingles()) continue;
            if (!hidden || !HiddenSingles()) return;
        }
    }

    // Gives the strategies after the singles a view of the candidates cell by cell, and
    // the number of empty cells of each unit.
    void ReadCells() {
        using namespace Bands;
        std::uint32_t columns[3] = {};  // per band, the empty cells of each column folded
        for (int b = 0; b < 3; ++b) {
            const std::uint32_t o = board.open[b];
            for (int i = 0; i < 3; ++i) {
                openIn[3 * b + i] = std::uint8_t(Bits((o >> 9 * i) & ROW));
                openIn[18 + 3 * b + i] = std::uint8_t(Bits(((o >> 3 * i) & 7) | ((o >> (3 * i + 6)) & 0x38) |
                                                           ((o >> (3 * i + 12)) & 0x1C0)));
            }
            columns[b] = o;
        }
        for (int c = 0; c < 9; ++c) {
            int count = 0;
            for (int b = 0; b < 3; ++b)
                for (int i = 0; i < 3; ++i) count += (columns[b] >> (9 * i + c)) & 1;
            openIn[9 + c] = std::uint8_t(count);
        }
        std::array<std::uint16_t, 81> fresh{};
        for (int b = 0; b < 3; ++b)
            for (int n = 0; n < 9; ++n)
                for (std::uint32_t m = board.cand[3 * n + b] & board.open[b]; m; m &= m - 1)
                    fresh[27 * b + std::countr_zero(m)] |= std::uint16_t(1u << n);
        std::uint32_t changed = 0;
        for (int i = 0; i < 81; ++i)
            if (fresh[i] != cand[i]) changed |= GEOMETRY.unitsOf[i];
        Unsettle(changed);
        cand = fresh;
    }

    // One pass of strategy 1 to 8 over the cells read last; `phase` holds the strategies
    // in play, which lets a search skip what an earlier one already covers.
    bool Apply(int strategy, std::uint16_t phase) {
        allowed = phase;
        switch (strategy) {
            case 1:
                return NakedSubsets(strategy, 2);
            case 2:
                return NakedSubsets(strategy, 3);
            case 3:
                return HiddenSubsets(strategy, 2);
            case 4:
                return HiddenSubsets(strategy, 3);
            case 5:
                return NakedSubsets(strategy, 4);
            case 6:
                return HiddenSubsets(strategy, 4);
            case 7:
                return PointingPairs(strategy);
            default:
                return BoxLineReductions(strategy);
        }
    }

private:
    static constexpr int BoxOf(int i) { return i / 27 * 3 + i % 9 / 3; }

    void Place(int number, int band, int p) {
        if (!board.Place<false>(number, band, p)) broken = true;
    }

    // Cells with one candidate left; false when there were none.
    bool NakedSingles() {
        bool placed = false;
        for (int b = 0; b < 3; ++b) {
            std::uint32_t ones = 0, twos = 0;
            for (int n = 0; n < 9; ++n) {
                const std::uint32_t w = board.cand[3 * n + b];
                twos |= ones & w;
                ones |= w;
            }
            if (board.open[b] & ~ones) {
                broken = true;
                return false;
            }
            std::uint32_t single = ones & ~twos & board.open[b];
            if (!single) continue;
            // Where a cell has one candidate, bit k of its number is set in `digit[k]`.
            std::uint32_t digit[4] = {};
            for (int n = 1; n < 9; ++n)
                for (int k = 0; k < 4; ++k)
                    if ((n >> k) & 1) digit[k] |= board.cand[3 * n + b];
            for (; single; single &= single - 1) {
                const int p = std::countr_zero(single);
                const int n = int((digit[0] >> p) & 1) | int((digit[1] >> p) & 1) << 1 |
                              int((digit[2] >> p) & 1) << 2 | int((digit[3] >> p) & 1) << 3;
                // An earlier single of this pass may have taken the cell's last candidate.
                if (!(board.cand[3 * n + b] & (1u << p))) {
                    broken = true;
                    return false;
                }
                Place(n, b, p);
                placed = true;
            }
        }
        return placed;
    }

    // A number with one place left in a row, box or column. Only the words that changed
    // since they were last looked at can hold a new one.
    bool HiddenSingles() {
        using namespace Bands;
        bool placed = false;
        // Only a word that changed since it was last looked at can hold a new single.
        std::uint32_t due = 0;
        for (int k = 0; k < 27; ++k) {
            due |= std::uint32_t(board.cand[k] != seen[k]) << k;
            seen[k] = board.cand[k];
        }
        for (std::uint32_t m = due; m; m &= m - 1) {
            const int k = std::countr_zero(m), b = k % 3;
            const std::uint32_t w = board.cand[k];
            std::uint32_t singles = 0;
            for (int i = 0; i < 3; ++i) {
                const std::uint32_t row = w & (ROW << 9 * i), box = w & (BOX << 3 * i);
                if (AtMostOne(row)) singles |= row;
                if (AtMostOne(box)) singles |= box;
            }
            for (singles &= board.open[b]; singles; singles &= singles - 1)
                if (board.cand[k] & singles & -singles) {
                    Place(k / 3, b, std::countr_zero(singles));
                    placed = true;
                }
        }
        for (int n = 0; n < 9; ++n) {
            if (!(due & (7u << 3 * n))) continue;
            const std::uint32_t* w = &board.cand[3 * n];
            std::uint32_t ones = 0, twos = 0, standing = 0;
            for (int b = 0; b < 3; ++b) {
                standing |= w[b] & ~board.open[b];
                for (int i = 0; i < 3; ++i) {
                    const std::uint32_t row = (w[b] >> 9 * i) & ROW;
                    twos |= ones & row;
                    ones |= row;
                }
            }
            // Columns where the number stands already have nothing to give.
            for (std::uint32_t once = ones & ~twos & ~Columns(standing); once; once &= once - 1) {
                const std::uint32_t column = ColumnsToCells(once & -once);
                for (int b = 0; b < 3; ++b)
                    if (const std::uint32_t cell = w[b] & column & board.open[b]) {
                        Place(n, b, std::countr_zero(cell));
                        placed = true;
                    }
            }
        }
        return placed;
    }

    // Clears `numbers` from an empty cell, in both views; true when something went.
    bool Strike(int i, std::uint16_t numbers) {
        const unsigned gone = cand[i] & numbers;
        if (!gone) return false;
        cand[i] &= ~numbers;
        Unsettle(GEOMETRY.unitsOf[i]);
        const int b = i / 27;
        const std::uint32_t bit = 1u << (i % 27);
        for (unsigned m = gone; m; m &= m - 1) {
            const int k = 3 * std::countr_zero(m) + b;
            board.cand[k] &= ~bit;
        }
        return true;
    }

    // Bit j of entry n: position j of the unit is empty and allows n.
    std::array<std::uint16_t, 9> Positions(int unit) const {
        std::array<std::uint16_t, 9> pos{};
        for (int j = 0; j < 9; ++j)
            for (unsigned c = cand[GEOMETRY.units[unit][j]]; c; c &= c - 1)
                pos[std::countr_zero(c)] |= std::uint16_t(1u << j);
        return pos;
    }

    // A combination being built inside one unit: `choices` are positions (naked) or
    // numbers (hidden) that may take part.
    struct Group {
        const std::array<std::uint8_t, 9>& cells;
        int size;
        std::uint8_t choices[9] = {};
        int count = 0;
        std::uint16_t members = 0;  // positions of the found group's cells
        std::uint16_t numbers = 0;  // the found group's numbers
    };

    // A group of `size` cells of a unit whose candidates together are `size` numbers:
    // those numbers leave every other cell of the unit.
    bool NakedSubsets(int strategy, int size) {
        bool progress = false;
        for (int u = 0; u < 27; ++u) {
            if (Settled(strategy, u)) continue;
            const int open = openIn[u];
            // The complement of a naked group of size k is a hidden group of m - k cells;
            // only a hidden single comes before naked groups.
            if (open <= size || (open - size == 1 && (allowed & 1))) continue;
            Group g{GEOMETRY.units[u], size};
            for (int j = 0; j < 9; ++j) {
                const unsigned c = cand[g.cells[j]];
                if (c && Bits(c) <= size) g.choices[g.count++] = std::uint8_t(j);
            }
            if (g.count < size || !FindNaked(g, size, 0, 0, 0)) {
                Settle(strategy, u);
                continue;
            }
            for (int j = 0; j < 9; ++j)
                if (!((g.members >> j) & 1) && Strike(g.cells[j], g.numbers)) progress = true;
        }
        return progress;
    }

    // The first combination from `start` on that completes a naked group striking
    // something elsewhere in the unit.
    bool FindNaked(Group& g, int left, int start, std::uint16_t numbers, std::uint16_t members) const {
        for (int k = start; k <= g.count - left; ++k) {
            const auto with = std::uint16_t(numbers | cand[g.cells[g.choices[k]]]);
            if (Bits(with) > g.size) continue;
            const auto in = std::uint16_t(members | 1u << g.choices[k]);
            if (left > 1) {
                if (FindNaked(g, left - 1, k + 1, with, in)) return true;
                continue;
            }
            bool strikes = false;
            for (int j = 0; j < 9 && !strikes; ++j)
                strikes = !((in >> j) & 1) && (cand[g.cells[j]] & with);
            if (!strikes) continue;
            g.members = in;
            g.numbers = with;
            return true;
        }
        return false;
    }

    // `size` numbers of a unit that only `size` of its cells allow: those cells keep only
    // those numbers.
    bool HiddenSubsets(int strategy, int size) {
        bool progress = false;
        for (int u = 0; u < 27; ++u) {
            if (Settled(strategy, u)) continue;
            const int open = openIn[u];
            if (open <= size || ComplementCovered(open - size)) {
                Settle(strategy, u);
                continue;
            }
            Group g{GEOMETRY.units[u], size};
            const auto pos = Positions(u);
            for (int d = 0; d < 9; ++d) {
                const int count = Bits(pos[d]);
                if (count && count <= size) g.choices[g.count++] = std::uint8_t(d);
            }
            if (g.count < size || !FindHidden(g, pos, size, 0, 0, 0)) {
                Settle(strategy, u);
                continue;
            }
            for (unsigned m = g.members; m; m &= m - 1)
                if (Strike(g.cells[std::countr_zero(m)], std::uint16_t(ALL & ~g.numbers))) progress = true;
        }
        return progress;
    }

    bool FindHidden(Group& g, const std::array<std::uint16_t, 9>& pos, int left, int start,
                    std::uint16_t members, std::uint16_t numbers) const {
        for (int k = start; k <= g.count - left; ++k) {
            const int d = g.choices[k];
            const auto in = std::uint16_t(members | pos[d]);
            if (Bits(in) > g.size) continue;
            const auto with = std::uint16_t(numbers | 1u << d);
            if (left > 1) {
                if (FindHidden(g, pos, left - 1, k + 1, in, with)) return true;
                continue;
            }
            bool strikes = false;
            for (unsigned m = in; m && !strikes; m &= m - 1)
                strikes = cand[g.cells[std::countr_zero(m)]] & ~with;
            if (!strikes) continue;
            g.members = in;
            g.numbers = with;
            return true;
        }
        return false;
    }

    // A number confined to one row or column inside a box leaves the rest of that line.
    bool PointingPairs(int strategy) {
        bool progress = false;
        for (int b = 0; b < 9; ++b) {
            const int u = 18 + b;
            if (Settled(strategy, u)) continue;
            // What it strikes lies outside the box, so the box itself has no more to give
            // until one of its cells changes.
            Settle(strategy, u);
            const auto pos = Positions(u);
            for (int d = 0; d < 9; ++d) {
                const unsigned p = pos[d];
                if (!p) continue;
                const auto bit = std::uint16_t(1u << d);
                const int first = GEOMETRY.units[u][std::countr_zero(p)];
                int line = -1;
                for (int k = 0; k < 3; ++k)
                    if (!(p & ~(7u << 3 * k))) line = first / 9;  // one row of the box
                for (int l = 0; l < 3 && line < 0; ++l)
                    if (!(p & ~(0x49u << l))) line = 9 + first % 9;  // one column
                if (line < 0) continue;
                for (std::uint8_t c : GEOMETRY.units[line])
                    if (BoxOf(c) != b && Strike(c, bit)) progress = true;
            }
        }
        return progress;
    }

    // A number confined to one box inside a row or column leaves the rest of that box.
    bool BoxLineReductions(int strategy) {
        bool progress = false;
        for (int u = 0; u < 18; ++u) {
            if (Settled(strategy, u)) continue;
            Settle(strategy, u);  // it strikes outside the line only
            const auto pos = Positions(u);
            for (int d = 0; d < 9; ++d) {
                const unsigned p = pos[d];
                if (!p) continue;
                int box = -1;
                for (int k = 0; k < 3; ++k)
                    if (!(p & ~(7u << 3 * k))) box = BoxOf(GEOMETRY.units[u][std::countr_zero(p)]);
                if (box < 0) continue;
                const auto bit = std::uint16_t(1u << d);
                for (std::uint8_t c : GEOMETRY.units[18 + box]) {
                    const bool onLine = u < 9 ? c / 9 == u : c % 9 == u - 9;
                    if (!onLine && Strike(c, bit)) progress = true;
                }
            }
        }
        return progress;
    }

    // A unit is settled for a strategy once the strategy found nothing in it, until one of
    // its cells changes.
    bool Settled(int strategy, int unit) const { return (settled[strategy] >> unit) & 1; }
    void Settle(int strategy, int unit) { settled[strategy] |= 1u << unit; }
    void Unsettle(std::uint32_t units) {
        for (auto& s : settled) s &= ~units;
    }

    // A naked group of k cells among m open ones is a hidden group of m - k numbers, and
    // the other way round; the smaller of the two is tried first, so the larger one only
    // matters where the smaller is not in play.
    bool ComplementCovered(int complement) const {
        if (complement <= 0) return true;
        if (complement == 1) return true;  // a naked or hidden single
        if (complement == 2) return (allowed >> 1) & 1;
        if (complement == 3) return (allowed >> 2) & 1;
        return false;
    }

    BandBoard board;
    int watchBand;
    std::uint32_t watchBit;
    std::array<std::uint32_t, 27> seen{};  // the words as hidden singles last looked at them
    std::array<std::uint16_t, 81> cand{};  // as of the last ReadCells, less the strikes since
    std::array<std::uint8_t, 27> openIn{};  // empty cells per unit, as of the last ReadCells
    std::array<std::uint32_t, 9> settled{};  // [strategy], bit u: nothing to find in unit u
    std::uint16_t allowed = 0;
    bool broken = false;
};

}  // namespace

namespace {
// Runs the strategies of `phase` (bit s = strategy s) until the puzzle is solved, the
// watched cell is placed or they are stuck, adding to `effort`. Like the grader it goes
// back to the singles after any strategy made progress, so the dearer ones run only where
// the cheaper are stuck; units where a strategy already found nothing are skipped until
// they change.
bool Finish(Solver& s, std::uint16_t phase, int& effort) {
    for (;;) {
        s.Singles(phase & 1);
        if (s.Broken()) return false;
        if (s.Solved() || s.Watched()) return true;
        s.ReadCells();
        bool progressed = false;
        for (int strategy = 1; strategy < 9 && !progressed; ++strategy)
            if (((phase >> strategy) & 1) && s.Apply(strategy, phase)) {
                progressed = true;
                effort += strategy;
            }
        if (!progressed) return false;
    }
}
}  // namespace

StrategySolver::Outcome StrategySolver::Solve(const std::array<std::int8_t, 81>& numbers, std::uint16_t easier,
                                              std::uint16_t allowed, int watch, int floor) {
    Solver s(numbers, watch);
    Outcome out;
    if (floor == 0 && Finish(s, easier & allowed, out.effort))
        out.level = 0;
    else if (Finish(s, allowed, out.effort))
        out.level = 1;
    return out;
}

}  // namespace SudokuBoardCreator
