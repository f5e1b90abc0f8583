/*
 * Finds solving patterns with bit masks of two kinds: numbers a cell may hold, and positions
 * within a unit where a number may go. Apply maps a technique index to its search, and the
 * searches share the helpers at the top. Units are numbered rows first, then columns, then boxes,
 * so on a size 9 grid they start at 0, 9 and 18. The striking searches take snapshots of the marks
 * and return at the first pattern that strikes, so that no later pattern is judged on stale marks.
 */
#include "generator/LadderTechniques.h"

#include <array>
#include <bit>
#include <vector>

#include "generator/LadderTechnique.h"

namespace SudokuBoardCreator {

namespace {

using Mask = CandidateGrid::Mask;

constexpr Mask Bit(int n) {
    return Mask(1) << n;
}

// Calls visit(chosen) for every set of k entries of `items` (a bit set) until it returns
// true; the chosen entries come as a bit set too.
template <class Visit>
bool ForEachCombination(Mask items, int k, Mask chosen, const Visit& visit) {
    // Entries are picked in ascending order, so each set comes up once. For items 1011 and k = 2
    // the visits are 0011, 1001 and 1010; then one entry is left, fewer than k, and the search
    // ends.
    if (k == 0) return visit(chosen);
    for (Mask rest = items; rest; rest &= rest - 1) {
        // Isolates the lowest set bit, as ~rest + 1 is the two's complement negative of rest.
        const Mask low = rest & (~rest + 1);
        if (CandidateGrid::CountBits(rest) < k) return false;
        if (ForEachCombination(rest & ~low, k - 1, chosen | low, visit)) return true;
    }
    return false;
}

// The places of every number in a unit: bit j of entry n for the unit's j-th cell having n.
std::array<Mask, 32> AllPlacesIn(const CandidateGrid& g, const std::vector<int>& unit) {
    std::array<Mask, 32> places{};
    for (std::size_t j = 0; j < unit.size(); ++j)
        for (Mask m = g.Candidates(unit[j]); m; m &= m - 1)
            places[std::countr_zero(m)] |= Bit(static_cast<int>(j));
    return places;
}

Mask PlacedIn(const CandidateGrid& g, const std::vector<int>& unit) {
    Mask placed = 0;
    // Empty cells have a negative value and must be skipped, since a shift by it is undefined.
    for (int cell : unit)
        if (g.Value(cell) >= 0) placed |= Bit(g.Value(cell));
    return placed;
}

// Strikes `numbers` from the cells of `unit` outside `keep` (bits of unit positions).
bool StrikeInUnit(CandidateGrid& g, const std::vector<int>& unit, Mask keep, Mask numbers) {
    bool struck = false;
    // Goes on after a strike, so one pattern clears the whole unit before the caller returns.
    for (std::size_t j = 0; j < unit.size(); ++j)
        if (!(keep & Bit(static_cast<int>(j))) && g.Strike(unit[j], numbers)) struck = true;
    return struck;
}

// Cells of a box unit that lie in one line, or -1: the line's unit index.
int SharedLine(const CandidateGrid& g, const std::vector<int>& unit, Mask places, bool rows) {
    // No places at all also gives -1, and a single place always gives its own line.
    int line = -1;
    for (Mask m = places; m; m &= m - 1) {
        const int cell = unit[std::countr_zero(m)];
        const int here = rows ? g.RowUnit(cell) : g.ColUnit(cell);
        if (line >= 0 && here != line) return -1;
        line = here;
    }
    return line;
}

}  // namespace

// Pairs, triples and quads share one search and differ only in k, as do the three fish. An unknown
// index returns false, which the rater takes as no progress.
bool LadderTechniques::Apply(int technique, CandidateGrid& grid) {
    switch (technique) {
        case LadderTechnique::NakedSingle:
            return NakedSingles(grid);
        case LadderTechnique::HiddenSingle:
            return HiddenSingles(grid);
        case LadderTechnique::PointingPair:
            return PointingPairs(grid);
        case LadderTechnique::BoxLineReduction:
            return BoxLineReductions(grid);
        case LadderTechnique::NakedPair:
            return NakedSubset(grid, 2);
        case LadderTechnique::HiddenPair:
            return HiddenSubset(grid, 2);
        case LadderTechnique::NakedTriple:
            return NakedSubset(grid, 3);
        case LadderTechnique::HiddenTriple:
            return HiddenSubset(grid, 3);
        case LadderTechnique::XWing:
            return Fish(grid, 2);
        case LadderTechnique::XYWing:
            return XYWing(grid);
        case LadderTechnique::SimpleColouring:
            return SimpleColouring(grid);
        case LadderTechnique::XYZWing:
            return XYZWing(grid);
        case LadderTechnique::Swordfish:
            return Fish(grid, 3);
        case LadderTechnique::NakedQuad:
            return NakedSubset(grid, 4);
        case LadderTechnique::HiddenQuad:
            return HiddenSubset(grid, 4);
        case LadderTechnique::Jellyfish:
            return Fish(grid, 4);
        default:
            return false;
    }
}

bool LadderTechniques::NakedSingles(CandidateGrid& g) {
    bool placed = false;
    for (int cell = 0; cell < g.CellCount() && !g.Broken(); ++cell) {
        const Mask c = g.Candidates(cell);
        // c & (c - 1) clears the lowest bit, so zero means at most one candidate; the test of c
        // itself rules out none. Marks are read afresh at every cell, so what a placement changes
        // further on counts in this pass, and what it changes further back waits for the next
        // call.
        if (g.Value(cell) < 0 && c && !(c & (c - 1))) {
            g.Place(cell, std::countr_zero(c));
            placed = true;
        }
    }
    return placed;
}

bool LadderTechniques::HiddenSingles(CandidateGrid& g) {
    bool placed = false;
    for (int u = 0; u < g.UnitCount() && !g.Broken(); ++u) {
        const auto& unit = g.Unit(u);
        // Sorts the unit's numbers by how often they occur: a number met again moves into twice.
        // Cells {1,2}, {2,3} and {2,4} give once = {1,2,3,4} and twice = {2}, which leaves 1, 3
        // and 4 as singles.
        Mask once = 0, twice = 0;
        for (int cell : unit) {
            twice |= once & g.Candidates(cell);
            once |= g.Candidates(cell);
        }
        // Numbers already placed in the unit are masked out so that none is placed a second time.
        // The set is fixed before the first placement, but the loop below checks the current
        // marks, so a single that has lost its cell meanwhile is passed over.
        for (Mask singles = once & ~twice & ~PlacedIn(g, unit); singles; singles &= singles - 1) {
            const int number = std::countr_zero(singles);
            for (int cell : unit)
                if (g.Candidates(cell) & Bit(number)) {
                    g.Place(cell, number);
                    placed = true;
                    break;
                }
        }
    }
    return placed;
}

bool LadderTechniques::PointingPairs(CandidateGrid& g) {
    const int n = g.Size();
    for (int b = 0; b < n; ++b) {
        const auto& box = g.Unit(2 * n + b);
        const std::array<Mask, 32> allPlaces = AllPlacesIn(g, box);
        for (int number = 0; number < n; ++number) {
            const Mask places = allPlaces[number];
            if (!places) continue;
            // Both directions are tried, because a number with one place left in the box shares a
            // row and a column at once.
            for (bool rows : {true, false}) {
                const int line = SharedLine(g, box, places, rows);
                if (line < 0) continue;
                bool struck = false;
                // The line crosses this box too, so cells whose box unit is b's own are left
                // alone; they hold the places the deduction rests on.
                for (int cell : g.Unit(line))
                    if (g.BoxUnit(cell) != 2 * n + b && g.Strike(cell, Bit(number))) struck = true;
                if (struck) return true;
            }
        }
    }
    return false;
}

bool LadderTechniques::BoxLineReductions(CandidateGrid& g) {
    const int n = g.Size();
    for (int line = 0; line < 2 * n; ++line) {
        // For each number, the boxes (bit b: box b) where the line still has it.
        std::array<Mask, 32> boxes{};
        for (int cell : g.Unit(line))
            for (Mask m = g.Candidates(cell); m; m &= m - 1)
                boxes[std::countr_zero(m)] |= Bit(g.BoxUnit(cell) - 2 * n);
        for (int number = 0; number < n; ++number) {
            // Zero boxes means the line no longer has the number as a candidate, two or more that
            // it is not confined. On a size 9 grid, box unit 22 is bit 4, and the next line turns
            // bit 4 back into 22.
            if (CandidateGrid::CountBits(boxes[number]) != 1) continue;
            const int box = 2 * n + std::countr_zero(boxes[number]);
            bool struck = false;
            for (int cell : g.Unit(box)) {
                // RowUnit and ColUnit give unit indices, so a column is compared as n or more,
                // just as line counts it.
                const bool inLine = line < n ? g.RowUnit(cell) == line : g.ColUnit(cell) == line;
                if (!inLine && g.Strike(cell, Bit(number))) struck = true;
            }
            if (struck) return true;
        }
    }
    return false;
}

// The k cells need not each hold all k numbers: {1,2}, {2,3} and {1,3} form a triple, since their
// union has three. Those numbers must fill those cells, so they leave the rest of the unit.
bool LadderTechniques::NakedSubset(CandidateGrid& g, int k) {
    for (int u = 0; u < g.UnitCount(); ++u) {
        const auto& unit = g.Unit(u);
        Mask small = 0;  // unit positions of empty cells with 2..k candidates
        int open = 0;
        for (std::size_t j = 0; j < unit.size(); ++j) {
            const int count = CandidateGrid::CountBits(g.Candidates(unit[j]));
            if (count > 0) ++open;
            if (count >= 2 && count <= k) small |= Bit(static_cast<int>(j));
        }
        // A subset of every open cell strikes nothing.
        if (open <= k) continue;
        const bool found = ForEachCombination(small, k, 0, [&](Mask chosen) {
            Mask numbers = 0;
            for (Mask m = chosen; m; m &= m - 1) numbers |= g.Candidates(unit[std::countr_zero(m)]);
            // A pattern that strikes nothing returns false, which keeps the combinations coming
            // instead of ending the search on a spent subset.
            return CandidateGrid::CountBits(numbers) == k && StrikeInUnit(g, unit, chosen, numbers);
        });
        if (found) return true;
    }
    return false;
}

// The mirror image of NakedSubset: it combines numbers and unites their places, where that one
// combines cells and unites their numbers. If 3 and 7 fit only at positions 1 and 4, those two
// cells lose everything but 3 and 7.
bool LadderTechniques::HiddenSubset(CandidateGrid& g, int k) {
    const int n = g.Size();
    for (int u = 0; u < g.UnitCount(); ++u) {
        const auto& unit = g.Unit(u);
        const std::array<Mask, 32> places = AllPlacesIn(g, unit);
        Mask numbers = 0;  // those with 2..k places
        int open = 0;
        for (int number = 0; number < n; ++number) {
            const int count = CandidateGrid::CountBits(places[number]);
            if (count > 0) ++open;
            if (count >= 2 && count <= k) numbers |= Bit(number);
        }
        // With k or fewer numbers still to place, the chosen ones are all there are, and nothing
        // is left to strike.
        if (open <= k) continue;
        const bool found = ForEachCombination(numbers, k, 0, [&](Mask chosen) {
            Mask cells = 0;
            for (Mask m = chosen; m; m &= m - 1) cells |= places[std::countr_zero(m)];
            if (CandidateGrid::CountBits(cells) != k) return false;
            bool struck = false;
            for (Mask m = cells; m; m &= m - 1)
                if (g.Strike(unit[std::countr_zero(m)], ~chosen)) struck = true;
            return struck;
        });
        if (found) return true;
    }
    return false;
}

bool LadderTechniques::Fish(CandidateGrid& g, int k) {
    const int n = g.Size();
    for (int number = 0; number < n; ++number) {
        for (int base : {0, n}) {  // rows as the base lines, then columns
            // Gives the first unit of the crossing lines: n (columns) when the bases are rows, 0
            // (rows) when they are columns.
            const int cover = n - base;
            std::array<Mask, 32> places{};
            Mask lines = 0;
            for (int i = 0; i < n; ++i) {
                places[i] = AllPlacesIn(g, g.Unit(base + i))[number];
                const int count = CandidateGrid::CountBits(places[i]);
                if (count >= 2 && count <= k) lines |= Bit(i);
            }
            // Suppose the number fits only at columns 2 and 6 in rows 1 and 5 of a size 9 grid.
            // Then covers has bits 2 and 6, and units 11 and 15 lose the number except at
            // positions 1 and 5. The two rows use up both columns, whichever way round they are
            // filled.
            const bool found = ForEachCombination(lines, k, 0, [&](Mask chosen) {
                Mask covers = 0;
                for (Mask m = chosen; m; m &= m - 1) covers |= places[std::countr_zero(m)];
                if (CandidateGrid::CountBits(covers) != k) return false;
                bool struck = false;
                // Position j of a base line is cover line j; position i of a cover line is base line i.
                for (Mask m = covers; m; m &= m - 1)
                    if (StrikeInUnit(g, g.Unit(cover + std::countr_zero(m)), chosen, Bit(number)))
                        struck = true;
                return struck;
            });
            if (found) return true;
        }
    }
    return false;
}

bool LadderTechniques::XYWing(CandidateGrid& g) {
    std::vector<int> pairs;
    for (int cell = 0; cell < g.CellCount(); ++cell)
        if (CandidateGrid::CountBits(g.Candidates(cell)) == 2) pairs.push_back(cell);
    for (int pivot : pairs) {
        const Mask p = g.Candidates(pivot);
        for (int a : pairs) {
            const Mask ca = g.Candidates(a);
            // Sharing exactly one number also keeps the pivot from being its own wing, as it would
            // share two.
            if (!g.Sees(pivot, a) || CandidateGrid::CountBits(ca & p) != 1) continue;
            for (int b : pairs) {
                const Mask cb = g.Candidates(b);
                // The wings must take different pivot numbers; otherwise the pivot could take the
                // other one and leave both wings free.
                if (b == a || !g.Sees(pivot, b) || CandidateGrid::CountBits(cb & p) != 1 ||
                    (cb & p) == (ca & p))
                    continue;
                // Pivot {1,2} with wings {1,3} and {2,3} gives z = {3}: whichever number the pivot
                // takes, one wing becomes 3. Wings {1,3} and {2,4} share nothing and are dropped.
                const Mask z = ca & cb & ~p;
                if (CandidateGrid::CountBits(z) != 1) continue;
                bool struck = false;
                // The pivot needs no exclusion here, because z was taken from outside its
                // candidates.
                for (int cell = 0; cell < g.CellCount(); ++cell)
                    if (cell != a && cell != b && g.Sees(cell, a) && g.Sees(cell, b) && g.Strike(cell, z))
                        struck = true;
                if (struck) return true;
            }
        }
    }
    return false;
}

bool LadderTechniques::XYZWing(CandidateGrid& g) {
    std::vector<int> pairs;
    for (int cell = 0; cell < g.CellCount(); ++cell)
        if (CandidateGrid::CountBits(g.Candidates(cell)) == 2) pairs.push_back(cell);
    for (int pivot = 0; pivot < g.CellCount(); ++pivot) {
        const Mask p = g.Candidates(pivot);
        if (CandidateGrid::CountBits(p) != 3) continue;
        for (int a : pairs) {
            const Mask ca = g.Candidates(a);
            if (!g.Sees(pivot, a) || (ca & ~p)) continue;
            for (int b : pairs) {
                const Mask cb = g.Candidates(b);
                if (b == a || !g.Sees(pivot, b) || (cb & ~p) || cb == ca) continue;
                // Two different pairs out of the same three numbers overlap in exactly one, so z
                // needs no count. Pivot {1,2,3} with wings {1,3} and {2,3} gives 3. The pivot may
                // be the 3 itself, so a struck cell must see it as well as both wings.
                const Mask z = ca & cb;
                bool struck = false;
                for (int cell = 0; cell < g.CellCount(); ++cell)
                    if (cell != pivot && cell != a && cell != b && g.Sees(cell, pivot) && g.Sees(cell, a) &&
                        g.Sees(cell, b) && g.Strike(cell, z))
                        struck = true;
                if (struck) return true;
            }
        }
    }
    return false;
}

// Works on one number at a time: links joins the two cells of every unit where the number has just
// two places, and a walk over the links colours each connected chain alternately. Of two linked
// cells one holds the number, so one whole colour is true and the other false.
bool LadderTechniques::SimpleColouring(CandidateGrid& g) {
    const int cells = g.CellCount();
    std::vector<int> colour(cells);
    std::vector<std::vector<int>> links(cells);
    std::vector<int> stack;
    for (int number = 0; number < g.Size(); ++number) {
        const Mask bit = Bit(number);
        for (auto& l : links) l.clear();
        for (int u = 0; u < g.UnitCount(); ++u) {
            const auto& unit = g.Unit(u);
            const Mask places = AllPlacesIn(g, unit)[number];
            if (CandidateGrid::CountBits(places) != 2) continue;
            // The lowest and highest set bits are the two places; 31 assumes a 32-bit Mask. Cells
            // sharing both a line and a box can be linked twice, which the colour test in the walk
            // makes harmless.
            const int a = unit[std::countr_zero(places)], b = unit[31 - std::countl_zero(places)];
            links[a].push_back(b);
            links[b].push_back(a);
        }
        std::fill(colour.begin(), colour.end(), 0);
        int chain = 0;
        for (int start = 0; start < cells; ++start) {
            if (links[start].empty() || colour[start]) continue;
            // Colours 2 * chain + 1 and 2 * chain + 2 mark the two halves of this chain.
            ++chain;
            // The first chain gets 1 and 2, the second 3 and 4, so 0 stays free for uncoloured
            // cells and no two chains share a colour.
            const int on = 2 * chain - 1, off = 2 * chain;
            std::vector<int> members;
            colour[start] = on;
            stack.assign(1, start);
            while (!stack.empty()) {
                const int cell = stack.back();
                stack.pop_back();
                members.push_back(cell);
                for (int next : links[cell])
                    if (!colour[next]) {
                        colour[next] = colour[cell] == on ? off : on;
                        stack.push_back(next);
                    }
            }
            if (members.size() < 3) continue;  // one conjugate pair alone proves nothing new
            // Wrap: one colour twice in a unit is false.
            for (int wrong : {on, off}) {
                bool clash = false;
                for (std::size_t i = 0; i < members.size() && !clash; ++i)
                    for (std::size_t j = i + 1; j < members.size() && !clash; ++j)
                        clash = colour[members[i]] == wrong && colour[members[j]] == wrong &&
                                g.Sees(members[i], members[j]);
                if (!clash) continue;
                bool struck = false;
                // The whole colour goes, not just the clashing cells, since its cells are true or
                // false together.
                for (int cell : members)
                    if (colour[cell] == wrong && g.Strike(cell, bit)) struck = true;
                if (struck) return true;
            }
            // Trap: a cell outside the chain seeing both colours.
            bool struck = false;
            for (int cell = 0; cell < cells; ++cell) {
                // Cells of other chains stay eligible; only this chain's own two colours are
                // skipped.
                if (colour[cell] == on || colour[cell] == off || !(g.Candidates(cell) & bit)) continue;
                bool seesOn = false, seesOff = false;
                for (int m : members) {
                    if (!g.Sees(cell, m)) continue;
                    (colour[m] == on ? seesOn : seesOff) = true;
                }
                // One of the two colours is true, so this cell sees the number either way. Strikes
                // do not alter the colours, so the scan can finish all cells before returning.
                if (seesOn && seesOff && g.Strike(cell, bit)) struck = true;
            }
            if (struck) return true;
        }
    }
    return false;
}

}  // namespace SudokuBoardCreator
