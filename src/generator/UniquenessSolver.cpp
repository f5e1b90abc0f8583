#include "generator/UniquenessSolver.h"

#include <array>
#include <bit>

#include "generator/ActionBoard.h"
#include "generator/RandomSource.h"

namespace SudokuBoardCreator {

namespace {

using Bits = UniquenessSolver::Bits;

constexpr Bits operator&(Bits a, Bits b) {
    return {a.lo & b.lo, a.hi & b.hi};
}
constexpr Bits operator|(Bits a, Bits b) {
    return {a.lo | b.lo, a.hi | b.hi};
}
constexpr Bits operator^(Bits a, Bits b) {
    return {a.lo ^ b.lo, a.hi ^ b.hi};
}
constexpr Bits operator~(Bits a) {
    return {~a.lo, ~a.hi & ((std::uint64_t(1) << 17) - 1)};
}
constexpr bool Any(Bits a) {
    return (a.lo | a.hi) != 0;
}
// Without a popcount instruction in the baseline x86-64 set, std::popcount is a library
// call; this inlines to a dozen operations.
constexpr int PopCount(std::uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}
constexpr int Count(Bits a) {
    return PopCount(a.lo) + PopCount(a.hi);
}
constexpr bool Single(Bits a) {
    return a.hi == 0 ? (a.lo != 0 && (a.lo & (a.lo - 1)) == 0) : (a.lo == 0 && (a.hi & (a.hi - 1)) == 0);
}
constexpr int Lowest(Bits a) {
    return a.lo ? std::countr_zero(a.lo) : 64 + std::countr_zero(a.hi);
}
constexpr Bits CellBit(int c) {
    return c < 64 ? Bits{std::uint64_t(1) << c, 0} : Bits{0, std::uint64_t(1) << (c - 64)};
}
constexpr bool Has(Bits a, int c) {
    return c < 64 ? (a.lo >> c) & 1 : (a.hi >> (c - 64)) & 1;
}
// The k-th set bit (k from 0).
int Select(Bits a, int k) {
    const int low = PopCount(a.lo);
    std::uint64_t w = a.lo;
    int offset = 0;
    if (k >= low) {
        k -= low;
        w = a.hi;
        offset = 64;
    }
    for (; k > 0; --k) w &= w - 1;
    return offset + std::countr_zero(w);
}

struct Tables {
    std::array<Bits, 81> peers{};
    std::array<Bits, 27> units{};
    Tables() {
        for (int c = 0; c < 81; ++c) {
            const int r = c / 9, col = c % 9, b = (r / 3) * 3 + col / 3;
            units[r] = units[r] | CellBit(c);
            units[9 + col] = units[9 + col] | CellBit(c);
            units[18 + b] = units[18 + b] | CellBit(c);
        }
        for (int c = 0; c < 81; ++c) {
            const int r = c / 9, col = c % 9, b = (r / 3) * 3 + col / 3;
            peers[c] = (units[r] | units[9 + col] | units[18 + b]) & ~CellBit(c);
        }
    }
};
const Tables& T() {
    static const Tables tables;
    return tables;
}

struct State {
    std::array<Bits, 9> cand;    // where each number may still go (empty cells only)
    std::array<Bits, 9> placed;  // where each number stands
    Bits empty;
    // Numbers whose positions changed since their hidden singles were last looked for.
    unsigned dirty = 0x1FF;

    void Place(int number, int cell) {
        const Bits bit = CellBit(cell);
        const Bits keep = ~bit;
        for (int n = 0; n < 9; ++n) {
            if (Has(cand[n], cell)) dirty |= 1u << n;
            cand[n] = cand[n] & keep;
        }
        dirty |= 1u << number;
        cand[number] = cand[number] & ~T().peers[cell];
        placed[number] = placed[number] | bit;
        empty = empty & keep;
    }

    // Naked and hidden singles until nothing changes; false on a contradiction.
    bool Propagate() {
        const Tables& t = T();
        bool changed = true;
        while (changed && Any(empty)) {
            changed = false;
            Bits ones{}, twos{};
            for (const auto& c : cand) {
                twos = twos | (ones & c);
                ones = ones | c;
            }
            if (Any(empty & ~ones)) return false;
            Bits single = ones & ~twos & empty;
            while (Any(single)) {
                const int cell = Lowest(single);
                single = single & ~CellBit(cell);
                int number = 0;
                while (!Has(cand[number], cell)) {
                    // An earlier single of this round took the last candidate away.
                    if (++number == 9) return false;
                }
                Place(number, cell);
                changed = true;
            }
            if (changed) continue;
            while (dirty) {
                const int number = std::countr_zero(dirty);
                dirty &= dirty - 1;
                for (int u = 0; u < 27; ++u) {
                    const Bits where = cand[number] & t.units[u];
                    if (Single(where)) {
                        Place(number, Lowest(where));
                        changed = true;
                    } else if (!Any(where) && !Any(placed[number] & t.units[u])) {
                        return false;
                    }
                }
            }
        }
        return true;
    }
};

struct Search {
    RandomSource& random;
    const std::function<bool()>& stopping;
    int solutions = 0;
    bool stopped = false;

    void Run(State& s) {
        if (stopping && stopping()) {
            stopped = true;
            return;
        }
        if (!s.Propagate()) return;
        if (!Any(s.empty)) {
            ++solutions;
            return;
        }
        // Bit-sliced candidate counts per cell, then the cells of the smallest count.
        Bits b0{}, b1{}, b2{}, b3{};
        for (const auto& c : s.cand) {
            const Bits c0 = b0 & c;
            b0 = b0 ^ c;
            const Bits c1 = b1 & c0;
            b1 = b1 ^ c0;
            const Bits c2 = b2 & c1;
            b2 = b2 ^ c1;
            b3 = b3 | c2;
        }
        Bits ties{};
        for (int k = 2; k <= 9; ++k) {
            const Bits m0 = (k & 1) ? b0 : ~b0, m1 = (k & 2) ? b1 : ~b1, m2 = (k & 4) ? b2 : ~b2,
                       m3 = (k & 8) ? b3 : ~b3;
            ties = m0 & m1 & m2 & m3 & s.empty;
            if (Any(ties)) break;
        }
        const int count = Count(ties);
        const int cell = Select(ties, count == 1 ? 0 : random.NextInt(count));
        for (int number = 0; number < 9 && solutions < 2 && !stopped; ++number) {
            if (!Has(s.cand[number], cell)) continue;
            State child = s;
            child.Place(number, cell);
            Run(child);
        }
    }
};

}  // namespace

UniquenessSolver::Answer UniquenessSolver::Count(const ActionBoard& board, RandomSource& random,
                                                 const std::function<bool()>& stopping) {
    State s{};
    for (int i = 0; i < 81; ++i) {
        const auto& cell = board.CellAt(i);
        if (cell.HasNumber()) {
            s.placed[cell.number] = s.placed[cell.number] | CellBit(i);
            continue;
        }
        s.empty = s.empty | CellBit(i);
        for (ActionBoard::Mask m = cell.possibleNumbers; m; m &= m - 1) {
            const int n = std::countr_zero(m);
            s.cand[n] = s.cand[n] | CellBit(i);
        }
    }
    Search search{random, stopping};
    search.Run(s);
    if (search.stopped) return Answer::Stopped;
    return search.solutions == 0 ? Answer::None : search.solutions == 1 ? Answer::One : Answer::Several;
}

}  // namespace SudokuBoardCreator
