/*
 * Finds the next solving step and the pattern that explains it. Singles are searched for directly.
 * For the other techniques StrikingStep lets LadderTechniques work on a copy of the grid, takes
 * the difference as the eliminations, and has a reader search the unchanged grid for a pattern
 * that accounts for them. The readers therefore need technique and eliminations filled in first,
 * and write to the step only when they succeed. Units are numbered rows from 0, columns from N and
 * boxes from 2N, which much of the arithmetic here relies on.
 */
#include "generator/StepFinder.h"

#include <algorithm>
#include <bit>

#include "generator/LadderTechnique.h"
#include "generator/LadderTechniques.h"

namespace SudokuBoardCreator {

namespace {

using Mask = CandidateGrid::Mask;
using Cells = std::vector<int>;
using T = LadderTechnique;

// n must not be negative, so callers rule out the -1 of an empty cell before they shift.
constexpr Mask Bit(int n) {
    return Mask(1) << n;
}

bool Contains(const Cells& cells, int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// An empty cell list counts as held, so callers for whom that matters must test for it themselves.
bool UnitHolds(const CandidateGrid& g, int unit, const Cells& cells) {
    const Cells& members = g.Unit(unit);
    return std::all_of(cells.begin(), cells.end(), [&](int c) { return Contains(members, c); });
}

// Looks at candidates alone, not at whether a cell is filled; HiddenSingle asks NumberPlacedIn for
// that reason.
Cells PlacesIn(const CandidateGrid& g, int unit, int number) {
    Cells places;
    for (int cell : g.Unit(unit))
        if (g.Candidates(cell) & Bit(number)) places.push_back(cell);
    return places;
}

bool NumberPlacedIn(const CandidateGrid& g, int unit, int number) {
    const Cells& cells = g.Unit(unit);
    return std::any_of(cells.begin(), cells.end(), [&](int c) { return g.Value(c) == number; });
}

// Calls visit(chosen) for every k entries of `items` until it returns true.
template <class Visit>
bool ForEachChoice(const Cells& items, int k, std::size_t from, Cells& chosen, const Visit& visit) {
    // Entries are taken in rising position, so each combination is visited once: a, b, c with k =
    // 2 gives ab, ac, bc. With fewer than k items visit is never called and the result is false.
    if (static_cast<int>(chosen.size()) == k) return visit(chosen);
    for (std::size_t i = from; i < items.size(); ++i) {
        chosen.push_back(items[i]);
        if (ForEachChoice(items, k, i + 1, chosen, visit)) return true;
        chosen.pop_back();
    }
    return false;
}

template <class Visit>
bool ForEachChoice(const Cells& items, int k, const Visit& visit) {
    Cells chosen;
    return ForEachChoice(items, k, 0, chosen, visit);
}

// Boxes are where players look first for a single, then rows, then columns.
Cells UnitsBoxesFirst(const CandidateGrid& g) {
    const int n = g.Size();
    Cells order;
    // On a 9 x 9 board this gives units 18 to 26, then 0 to 17.
    for (int u = 2 * n; u < 3 * n; ++u) order.push_back(u);
    for (int u = 0; u < 2 * n; ++u) order.push_back(u);
    return order;
}

std::optional<ExplainedStep> NakedSingle(const CandidateGrid& g) {
    for (int cell = 0; cell < g.CellCount(); ++cell) {
        const Mask c = g.Candidates(cell);
        if (g.Value(cell) >= 0 || CandidateGrid::CountBits(c) != 1) continue;
        ExplainedStep step;
        step.technique = T::NakedSingle;
        step.focus = {cell};
        // A naked single has no one unit behind it: the cell's box, row and column are given
        // together as the places where the other numbers are ruled out.
        step.units = {g.BoxUnit(cell), g.RowUnit(cell), g.ColUnit(cell)};
        step.numbers = c;
        step.cell = cell;
        // The mask has one bit set, so its position is the number: binary 100 gives 2.
        step.number = std::countr_zero(c);
        return step;
    }
    return std::nullopt;
}

std::optional<ExplainedStep> HiddenSingle(const CandidateGrid& g) {
    // Units are the outer loop, so a single in a box is reported before one in a row, whatever
    // their numbers.
    for (int unit : UnitsBoxesFirst(g))
        for (int number = 0; number < g.Size(); ++number) {
            const Cells places = PlacesIn(g, unit, number);
            if (places.size() != 1 || NumberPlacedIn(g, unit, number)) continue;
            ExplainedStep step;
            step.technique = T::HiddenSingle;
            step.focus = places;
            step.units = {unit};
            step.numbers = Bit(number);
            step.cell = places.front();
            step.number = number;
            return step;
        }
    return std::nullopt;
}

// What a striking technique did: every candidate it took, cell by cell.
std::vector<std::pair<int, Mask>> Struck(const CandidateGrid& before, const CandidateGrid& after) {
    std::vector<std::pair<int, Mask>> struck;
    // Cells that were already filled are passed over, so bookkeeping on their masks does not show
    // up as an elimination.
    for (int cell = 0; cell < before.CellCount(); ++cell)
        if (const Mask lost = before.Candidates(cell) & ~after.Candidates(cell); lost && before.Value(cell) < 0)
            struck.push_back({cell, lost});
    return struck;
}

// The patterns below find again the instance a technique struck from: one whose
// deduction covers every struck cell. Each fills focus, units and numbers.

bool ReadLockedCandidates(const CandidateGrid& g, ExplainedStep& step, bool pointing) {
    // With pointing set, the source is a box and the target a line; otherwise the source is a line
    // and the target a box. If the number's places in the source also lie in the target, the
    // number must fall where the two cross, so the rest of the target loses it.
    const int n = g.Size();
    const int number = std::countr_zero(step.EliminatedNumbers());
    const Cells struck = step.EliminatedCells();
    for (int target = 0; target < 3 * n; ++target) {
        const bool targetIsBox = target >= 2 * n;
        // The target is the unit that lost candidates, so it has to contain the struck cells.
        if (targetIsBox == pointing || !UnitHolds(g, target, struck)) continue;
        for (int source = 0; source < 3 * n; ++source) {
            if ((source >= 2 * n) != pointing || source == target) continue;
            const Cells places = PlacesIn(g, source, number);
            // Without the empty test, a source with no place left for the number would pass as
            // held by the target.
            if (places.empty() || !UnitHolds(g, target, places)) continue;
            step.focus = places;
            step.units = {source, target};
            step.numbers = Bit(number);
            return true;
        }
    }
    return false;
}

// Looks for k cells of one unit that share exactly k numbers. Those cells use the numbers up, so
// other cells of the unit lose them.
bool ReadNakedSubset(const CandidateGrid& g, ExplainedStep& step, int k) {
    const Cells struck = step.EliminatedCells();
    const Mask numbers = step.EliminatedNumbers();
    for (int unit = 0; unit < g.UnitCount(); ++unit) {
        if (!UnitHolds(g, unit, struck)) continue;
        Cells small;
        for (int cell : g.Unit(unit)) {
            const int count = CandidateGrid::CountBits(g.Candidates(cell));
            // A struck cell is outside the group by definition, and a cell with more than k
            // candidates could not fit in it.
            if (count >= 2 && count <= k && !Contains(struck, cell)) small.push_back(cell);
        }
        const bool found = ForEachChoice(small, k, [&](const Cells& chosen) {
            Mask held = 0;
            for (int cell : chosen) held |= g.Candidates(cell);
            // For a triple, cells with {1,2}, {2,3} and {1,3} hold three numbers together and
            // qualify. A struck number outside held means this group is not the one that did the
            // striking.
            if (CandidateGrid::CountBits(held) != k || (numbers & ~held)) return false;
            step.focus = chosen;
            step.units = {unit};
            step.numbers = held;
            return true;
        });
        if (found) return true;
    }
    return false;
}

// The mirror of ReadNakedSubset: k numbers that fit in only k cells of a unit. Here the struck
// cells lie inside the group, because they lose their other candidates.
bool ReadHiddenSubset(const CandidateGrid& g, ExplainedStep& step, int k) {
    const Cells struck = step.EliminatedCells();
    const Mask gone = step.EliminatedNumbers();
    for (int unit = 0; unit < g.UnitCount(); ++unit) {
        if (!UnitHolds(g, unit, struck)) continue;
        Cells numbers;
        for (int number = 0; number < g.Size(); ++number) {
            const std::size_t count = PlacesIn(g, unit, number).size();
            // The group's own numbers stay in its cells, so a struck number cannot belong to it.
            if (count >= 2 && count <= static_cast<std::size_t>(k) && !(gone & Bit(number)))
                numbers.push_back(number);
        }
        const bool found = ForEachChoice(numbers, k, [&](const Cells& chosen) {
            Cells cells;
            // Numbers of the group may share cells, so each cell is counted once. Pairs in cells
            // {4,7} and {4,7} make two cells and fit k = 2; {4,7} and {4,8} make three and fail.
            for (int number : chosen)
                for (int cell : PlacesIn(g, unit, number))
                    if (!Contains(cells, cell)) cells.push_back(cell);
            if (static_cast<int>(cells.size()) != k ||
                !std::all_of(struck.begin(), struck.end(), [&](int c) { return Contains(cells, c); }))
                return false;
            std::sort(cells.begin(), cells.end());
            step.focus = cells;
            step.units = {unit};
            step.numbers = 0;
            for (int number : chosen) step.numbers |= Bit(number);
            return true;
        });
        if (found) return true;
    }
    return false;
}

// Looks for k parallel lines in which a number fits only within the same k crossing lines. Each
// base line takes one of the crossings, so the crossing lines lose the number elsewhere.
bool ReadFish(const CandidateGrid& g, ExplainedStep& step, int k) {
    const int n = g.Size();
    const int number = std::countr_zero(step.EliminatedNumbers());
    const Cells struck = step.EliminatedCells();
    for (int base : {0, n}) {
        // The first round has rows as base and columns as cover, the second the reverse.
        const int cover = n - base;
        Cells lines;
        for (int i = 0; i < n; ++i) {
            const std::size_t count = PlacesIn(g, base + i, number).size();
            // A line with one place would be a hidden single, and one with more than k places
            // cannot fit in k covers.
            if (count >= 2 && count <= static_cast<std::size_t>(k)) lines.push_back(base + i);
        }
        const bool found = ForEachChoice(lines, k, [&](const Cells& chosen) {
            Cells places, covers;
            for (int line : chosen)
                for (int cell : PlacesIn(g, line, number)) {
                    places.push_back(cell);
                    const int coverLine = cover == 0 ? g.RowUnit(cell) : g.ColUnit(cell);
                    if (!Contains(covers, coverLine)) covers.push_back(coverLine);
                }
            // If rows 1 and 5 allow the number only in columns 2 and 7, there are two covers for
            // two lines and the pattern holds.
            if (static_cast<int>(covers.size()) != k) return false;
            for (int cell : struck) {
                const int ownBase = base == 0 ? g.RowUnit(cell) : g.ColUnit(cell);
                const int ownCover = cover == 0 ? g.RowUnit(cell) : g.ColUnit(cell);
                // A struck cell must lie on a cover line but off the base lines, whose places make
                // up the pattern itself.
                if (Contains(chosen, ownBase) || !Contains(covers, ownCover)) return false;
            }
            std::sort(places.begin(), places.end());
            std::sort(covers.begin(), covers.end());
            step.focus = places;
            // Base lines come first, then covers: for rows 1 and 5 with columns 2 and 7 on a 9 x 9
            // board, units is {1, 5, 11, 16}.
            step.units = chosen;
            step.units.insert(step.units.end(), covers.begin(), covers.end());
            step.numbers = Bit(number);
            return true;
        });
        if (found) return true;
    }
    return false;
}

// XY-Wing (pivot of two candidates) and XYZ-Wing (pivot of three): the pivot first, then
// the two wings; every struck cell sees both wings (and the pivot too for XYZ).
bool ReadWing(const CandidateGrid& g, ExplainedStep& step, int pivotSize) {
    // The struck number z is the one both wings share. Whatever the pivot turns out to be, z ends
    // up in one of the pattern's cells, so a cell that sees them cannot hold it.
    const Mask z = step.EliminatedNumbers();
    const Cells struck = step.EliminatedCells();
    Cells pairs;
    for (int cell = 0; cell < g.CellCount(); ++cell)
        if (CandidateGrid::CountBits(g.Candidates(cell)) == 2 && (g.Candidates(cell) & z)) pairs.push_back(cell);
    for (int pivot = 0; pivot < g.CellCount(); ++pivot) {
        const Mask p = g.Candidates(pivot);
        // An XY pivot must lack z and an XYZ pivot must have it; this skips a pivot of the wrong
        // size or on the wrong side of that rule.
        if (CandidateGrid::CountBits(p) != pivotSize || (pivotSize == 2) == bool(p & z)) continue;
        for (std::size_t i = 0; i < pairs.size(); ++i)
            for (std::size_t j = i + 1; j < pairs.size(); ++j) {
                const int a = pairs[i], b = pairs[j];
                const Mask ca = g.Candidates(a), cb = g.Candidates(b);
                if (a == pivot || b == pivot || !g.Sees(pivot, a) || !g.Sees(pivot, b) || ca == cb) continue;
                // With z = 3, pivot {1,2} and wings {1,3} and {2,3} pass for XY; pivot {1,2,3}
                // takes the same wings for XYZ. Sharing exactly z forces the wings to carry
                // different pivot numbers.
                if (pivotSize == 2 ? ((ca | cb) & ~(p | z)) || (ca & cb) != z
                                   : ((ca | cb) & ~p) || (ca & cb) != z)
                    continue;
                const bool seen = std::all_of(struck.begin(), struck.end(), [&](int c) {
                    return g.Sees(c, a) && g.Sees(c, b) && (pivotSize == 2 || g.Sees(c, pivot));
                });
                if (!seen) continue;
                step.focus = {pivot, a, b};
                step.numbers = p | z;
                return true;
            }
    }
    return false;
}

// The chain of a number's conjugate pairs that holds (or sees) every struck cell.
bool ReadColouring(const CandidateGrid& g, ExplainedStep& step) {
    const int number = std::countr_zero(step.EliminatedNumbers());
    const Cells struck = step.EliminatedCells();
    // Each link joins the only two places a unit has for the number, so one of them is true and
    // the other false.
    std::vector<Cells> links(g.CellCount());
    for (int unit = 0; unit < g.UnitCount(); ++unit)
        if (const Cells places = PlacesIn(g, unit, number); places.size() == 2) {
            // Two cells that share both a row and a box are linked twice; the seen test in the
            // walk makes the repeat harmless.
            links[places[0]].push_back(places[1]);
            links[places[1]].push_back(places[0]);
        }
    std::vector<bool> seen(g.CellCount(), false);
    for (int start = 0; start < g.CellCount(); ++start) {
        if (links[start].empty() || seen[start]) continue;
        Cells chain, stack{start};
        seen[start] = true;
        // Collects the cells reachable through links, so each connected chain is examined once,
        // from its lowest cell.
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            chain.push_back(cell);
            for (int next : links[cell])
                if (!seen[next]) {
                    seen[next] = true;
                    stack.push_back(next);
                }
        }
        // A struck cell is explained when it belongs to the chain or sees at least two of its
        // members; the two colours are not told apart here.
        const bool explains = std::all_of(struck.begin(), struck.end(), [&](int c) {
            return Contains(chain, c) ||
                   std::count_if(chain.begin(), chain.end(), [&](int m) { return g.Sees(c, m); }) >= 2;
        });
        // Two cells are just one conjugate pair, not yet a chain.
        if (chain.size() < 3 || !explains) continue;
        std::sort(chain.begin(), chain.end());
        step.focus = chain;
        step.numbers = Bit(number);
        return true;
    }
    return false;
}

// The last argument is the size of the pattern, or for wings the number of candidates in the
// pivot. A technique without a case here still yields a step, which then shows only its struck
// cells.
bool ReadPattern(const CandidateGrid& g, ExplainedStep& step) {
    switch (step.technique) {
        case T::PointingPair:
            return ReadLockedCandidates(g, step, true);
        case T::BoxLineReduction:
            return ReadLockedCandidates(g, step, false);
        case T::NakedPair:
            return ReadNakedSubset(g, step, 2);
        case T::NakedTriple:
            return ReadNakedSubset(g, step, 3);
        case T::NakedQuad:
            return ReadNakedSubset(g, step, 4);
        case T::HiddenPair:
            return ReadHiddenSubset(g, step, 2);
        case T::HiddenTriple:
            return ReadHiddenSubset(g, step, 3);
        case T::HiddenQuad:
            return ReadHiddenSubset(g, step, 4);
        case T::XWing:
            return ReadFish(g, step, 2);
        case T::Swordfish:
            return ReadFish(g, step, 3);
        case T::Jellyfish:
            return ReadFish(g, step, 4);
        case T::XYWing:
            return ReadWing(g, step, 2);
        case T::XYZWing:
            return ReadWing(g, step, 3);
        case T::SimpleColouring:
            return ReadColouring(g, step);
        default:
            return false;
    }
}

std::optional<ExplainedStep> StrikingStep(int technique, const CandidateGrid& g) {
    // The technique runs on a copy because the readers need the grid as it was before the strike;
    // in the result the pattern may already be partly gone.
    CandidateGrid after = g;
    if (!LadderTechniques::Apply(technique, after)) return std::nullopt;
    ExplainedStep step;
    step.kind = ExplainedStep::Kind::Eliminate;
    step.technique = technique;
    // Has to come before ReadPattern, as the readers take the struck cells and numbers from it.
    step.eliminations = Struck(g, after);
    // Should the pattern not be found again, the struck cells still show where to look.
    if (!ReadPattern(g, step)) {
        step.focus = step.EliminatedCells();
        step.numbers = step.EliminatedNumbers();
    }
    return step;
}

}  // namespace

std::optional<ExplainedStep> StepFinder::Next(const CandidateGrid& grid) {
    if (grid.Solved() || grid.Broken()) return std::nullopt;
    // Relies on technique indices rising with difficulty, since the first one that yields a step
    // ends the search.
    for (int technique = 0; technique < T::COUNT; ++technique)
        if (auto step = ByTechnique(technique, grid)) return step;
    return std::nullopt;
}

std::optional<ExplainedStep> StepFinder::ByTechnique(int technique, const CandidateGrid& grid) {
    switch (technique) {
        case T::NakedSingle:
            return NakedSingle(grid);
        case T::HiddenSingle:
            return HiddenSingle(grid);
        default:
            // An index below the singles or from COUNT on gives no step instead of reaching
            // LadderTechniques.
            return technique > T::HiddenSingle && technique < T::COUNT ? StrikingStep(technique, grid)
                                                                      : std::nullopt;
    }
}

CandidateGrid StepFinder::BoardCandidates(int boxHeight, int boxWidth, const std::vector<int>& numbers,
                                          const std::vector<Mask>& notes, const std::vector<int>& solution) {
    std::vector<int> right = numbers;
    // Wrong numbers become empty cells, so they do not take candidates from their neighbours.
    // Cells beyond the end of solution are kept unchecked.
    for (std::size_t cell = 0; cell < right.size(); ++cell)
        if (right[cell] >= 0 && cell < solution.size() && right[cell] != solution[cell]) right[cell] = -1;
    CandidateGrid grid(boxHeight, boxWidth, right);
    for (std::size_t cell = 0; cell < right.size() && cell < notes.size() && cell < solution.size(); ++cell) {
        const Mask marks = notes[cell];
        // Notes {2,5} in a cell whose solution is 5 strike everything but 2 and 5. An empty mask
        // fails the test, so a cell without notes keeps its candidates; the test for 0 or more
        // guards the shift in Bit.
        if (right[cell] < 0 && solution[cell] >= 0 && (marks & Bit(solution[cell])))
            grid.Strike(static_cast<int>(cell), ~marks);
    }
    return grid;
}

std::optional<ExplainedStep> StepFinder::NextOnBoard(int boxHeight, int boxWidth, const std::vector<int>& numbers,
                                                     const std::vector<Mask>& notes,
                                                     const std::vector<int>& solution) {
    // Reports the first wrong cell in index order and leaves any others for later calls.
    for (std::size_t cell = 0; cell < numbers.size() && cell < solution.size(); ++cell) {
        if (numbers[cell] < 0 || numbers[cell] == solution[cell]) continue;
        ExplainedStep step;
        step.kind = ExplainedStep::Kind::WrongDigit;
        step.cell = static_cast<int>(cell);
        // This is the number standing on the board, not the one that belongs there.
        step.number = numbers[cell];
        step.focus = {step.cell};
        step.numbers = Bit(step.number);
        return step;
    }
    // The loop has already returned for any wrong number, so the blanking in BoardCandidates
    // matters only to those who call it directly.
    return Next(BoardCandidates(boxHeight, boxWidth, numbers, notes, solution));
}

void StepFinder::Apply(const ExplainedStep& step, CandidateGrid& grid) {
    // A WrongDigit step from NextOnBoard places nothing and carries no eliminations, so applying
    // it leaves the grid alone; the player's number has to be removed on the board itself.
    if (step.kind == ExplainedStep::Kind::Place) grid.Place(step.cell, step.number);
    for (const auto& [cell, struck] : step.eliminations) grid.Strike(cell, struck);
}

}  // namespace SudokuBoardCreator
