/*
 * Solves 9 x 9 killer boards by filling forced cells and guessing where none is left. Start loads
 * the given digits into a Board, then Run alternates FillForcedCells with guesses on copies of
 * that Board. Rows, columns, boxes and cages keep masks of used digits, and a table of digit sets
 * tells which digits can still complete a cage's sum. Count and OtherDigitPossible differ only in
 * the solution limit and in one digit barred from one cell.
 */
#include "generator/KillerSolver.h"

#include <bit>

#include "generator/BoardGeometry.h"

namespace SudokuBoardCreator {

namespace {

constexpr std::uint16_t ALL = 0x1FF;  // bit d - 1 for digit d
// The sum of 1 to 9, the most a cage without repeated digits can hold.
constexpr int MAX_SUM = 45;

// For every count k and sum s, the digit sets of k digits that add up to s, as masks.
struct ComboTable {
    // Each of the 512 masks has one count and one sum, so it is stored exactly once; the sets for
    // k digits with sum s lie from first[k][s] up to, but not including, end[k][s]. For k = 2 and
    // s = 5 these are {1,4} and {2,3}.
    std::array<std::uint16_t, 512> masks{};
    std::array<std::array<std::uint16_t, MAX_SUM + 1>, 10> first{};
    std::array<std::array<std::uint16_t, MAX_SUM + 1>, 10> end{};

    ComboTable() {
        int n = 0;
        for (int k = 0; k <= 9; ++k) {
            for (int s = 0; s <= MAX_SUM; ++s) {
                first[k][s] = static_cast<std::uint16_t>(n);
                for (int m = 0; m < 512; ++m)
                    if (std::popcount(static_cast<unsigned>(m)) == k && SumOf(m) == s) masks[n++] = static_cast<std::uint16_t>(m);
                end[k][s] = static_cast<std::uint16_t>(n);
            }
        }
    }
    static int SumOf(int mask) {
        int s = 0;
        for (int d = 0; d < 9; ++d)
            if (mask >> d & 1) s += d + 1;
        return s;
    }
    // What the sets of `count` unused digits adding up to `sum` allow (some set holds the
    // digit) and require (every set does). Nothing allowed means no set is left.
    void Digits(int count, int sum, std::uint16_t used, std::uint16_t& allowed, std::uint16_t& required) const {
        // Two cells left with sum 5 and digit 1 used: {1,4} is skipped and {2,3} remains, so both
        // masks become 0x6. With no set left, required keeps its starting value and means nothing,
        // so callers must look at allowed first.
        allowed = 0;
        required = ALL;
        if (count <= 0 || sum < 0 || sum > MAX_SUM) return;
        for (int i = first[count][sum]; i < end[count][sum]; ++i) {
            if (masks[i] & used) continue;
            allowed |= masks[i];
            required &= masks[i];
        }
    }
};

const ComboTable& Combos() {
    static const ComboTable table;
    return table;
}

int BoxOf(int cell) {
    // Boxes are numbered 0..8 in reading order: cell 40 gives 40 / 27 * 3 = 3 plus 40 % 9 / 3 = 1,
    // box 4.
    return cell / 27 * 3 + cell % 9 / 3;
}

// The cells of the 27 units (rows, columns, boxes) as indices, from the board geometry.
struct UnitTable {
    std::array<std::array<std::int8_t, 9>, 27> cells{};
    UnitTable() {
        const BoardGeometry board(3, 3);
        for (int u = 0; u < 27; ++u) {
            const auto& unit = board.CellsOfUnit(u);
            for (int k = 0; k < 9; ++k) cells[u][k] = static_cast<std::int8_t>(unit[k].row * 9 + unit[k].col);
        }
    }
};

const UnitTable& Units() {
    static const UnitTable table;
    return table;
}

// The complete state of one branch, held in fixed arrays so that a guess can simply copy it. Bit d
// - 1 of a row, column, box or cage mask is set once digit d stands there; the cage counters hold
// the cells and the sum still open.
struct Board {
    std::array<std::int8_t, 81> digit{};
    std::array<std::uint16_t, 9> row{}, col{}, box{};
    std::array<std::uint16_t, KillerSolver::MAX_CAGES> cageUsed{};
    std::array<std::int8_t, KillerSolver::MAX_CAGES> cageLeftCells{};
    std::array<std::int16_t, KillerSolver::MAX_CAGES> cageLeftSum{};
};

class Search {
public:
    Search(std::span<const KillerCage> cageList, std::array<std::int8_t, 81>* out, int max)
        : cages(cageList), solution(out), limit(max) {
        // -1 marks a cell outside the cages. One cage is kept per cell, so cages must not overlap.
        cageOf.fill(-1);
        for (int k = 0; k < static_cast<int>(cages.size()); ++k)
            for (int cell : cages[k].cells) cageOf[cell] = static_cast<std::int8_t>(k);
    }

    // False when the digits clash in a unit or overfill a cage.
    bool Start(Board& board, const std::array<std::int8_t, 81>& digits) {
        // The counters must be loaded before the digits, because Place subtracts from them.
        for (int k = 0; k < static_cast<int>(cages.size()); ++k) {
            board.cageLeftCells[k] = static_cast<std::int8_t>(cages[k].cells.size());
            board.cageLeftSum[k] = static_cast<std::int16_t>(cages[k].sum);
        }
        for (int i = 0; i < 81; ++i) {
            board.digit[i] = 0;
            if (digits[i] == 0) continue;
            if (digits[i] < 1 || digits[i] > 9) return false;
            const std::uint16_t bit = static_cast<std::uint16_t>(1u << (digits[i] - 1));
            if (Taken(board, i) & bit) return false;
            Place(board, i, digits[i]);
        }
        // Checked after all digits are in: a full cage must have reached its sum exactly, an open
        // one must not have passed it.
        for (int k = 0; k < static_cast<int>(cages.size()); ++k) {
            if (board.cageLeftSum[k] < 0) return false;
            if (board.cageLeftCells[k] == 0 && board.cageLeftSum[k] != 0) return false;
        }
        return true;
    }

    // Bars one digit from one cell for the whole search, so a solution found has another digit
    // there. Start does not consult it, so the cell must be empty in the given digits.
    void Exclude(int index, int digit) {
        excludedCell = index;
        excludedMask = static_cast<std::uint16_t>(1u << (digit - 1));
    }

    // Changes the board it is given, which is why each guess hands it a copy.
    void Run(Board& board) {
        if (found >= limit) return;
        int cell = -1;
        std::uint16_t candidates = 0;
        if (!FillForcedCells(board, cell, candidates)) return;
        // No open cell means a full board whose cage sums were already checked: a pass that places
        // a digit is always followed by another, which starts with CageDigits.
        if (cell < 0) {
            if (found++ == 0 && solution) *solution = board.digit;
            return;
        }
        while (candidates && found < limit) {
            const int d = std::countr_zero(candidates) + 1;
            candidates &= static_cast<std::uint16_t>(candidates - 1);
            Board next = board;
            Place(next, cell, d);
            Run(next);
        }
    }

    int Found() const { return found; }

private:
    std::span<const KillerCage> cages;
    std::array<std::int8_t, 81>* solution;
    int limit;
    int found = 0;
    std::array<std::int8_t, 81> cageOf{};
    int excludedCell = -1;
    std::uint16_t excludedMask = 0;

    // Digits used in the cell's cage count as taken too, since a cage may not repeat a digit.
    std::uint16_t Taken(const Board& b, int i) const {
        std::uint16_t taken = b.row[i / 9] | b.col[i % 9] | b.box[BoxOf(i)];
        if (cageOf[i] >= 0) taken |= b.cageUsed[cageOf[i]];
        return taken;
    }

    void Place(Board& b, int i, int d) const {
        const std::uint16_t bit = static_cast<std::uint16_t>(1u << (d - 1));
        b.digit[i] = static_cast<std::int8_t>(d);
        b.row[i / 9] |= bit;
        b.col[i % 9] |= bit;
        b.box[BoxOf(i)] |= bit;
        if (const int k = cageOf[i]; k >= 0) {
            b.cageUsed[k] |= bit;
            --b.cageLeftCells[k];
            b.cageLeftSum[k] = static_cast<std::int16_t>(b.cageLeftSum[k] - d);
        }
    }

    enum class Pass { Dead, Placed, Settled };
    using Masks = std::array<std::uint16_t, KillerSolver::MAX_CAGES>;

    // Fills forced cells again and again: a cell left with one digit, a digit left with one
    // cell in its row, column or box, a digit every way of making a cage's sum needs that
    // one cell of the cage can take. Then names the empty cell with the fewest digits (cell
    // -1 when the board is full). False on a dead end.
    bool FillForcedCells(Board& b, int& bestCell, std::uint16_t& bestCandidates) const {
        // A later rule runs only when the earlier ones placed nothing, because a placement makes
        // the candidate masks out of date. Each further round has filled at least one cell, so the
        // loop ends.
        for (;;) {
            Masks allowed, required;
            if (!CageDigits(b, allowed, required)) return false;
            std::array<std::uint16_t, 81> cand{};
            Pass pass = NakedSingles(b, allowed, cand, bestCell, bestCandidates);
            if (pass == Pass::Settled) pass = HiddenSingles(b, cand);
            if (pass == Pass::Settled) pass = CageSingles(b, required, cand);
            if (pass == Pass::Dead) return false;
            if (pass == Pass::Settled) return true;
        }
    }

    // Singles placed in the pass before were checked against cage masks made before them,
    // so a cage they filled is checked for its sum here.
    bool CageDigits(const Board& b, Masks& allowed, Masks& required) const {
        for (int k = 0; k < static_cast<int>(cages.size()); ++k) {
            // A full cage has no digits to allow, so it must be passed over before the test below,
            // which treats an empty mask as a dead end.
            if (b.cageLeftCells[k] == 0) {
                if (b.cageLeftSum[k] != 0) return false;
                allowed[k] = required[k] = 0;
                continue;
            }
            Combos().Digits(b.cageLeftCells[k], b.cageLeftSum[k], b.cageUsed[k], allowed[k], required[k]);
            if (!allowed[k]) return false;
        }
        return true;
    }

    Pass NakedSingles(Board& b, const Masks& allowed, std::array<std::uint16_t, 81>& cand, int& bestCell,
                      std::uint16_t& bestCandidates) const {
        bestCell = -1;
        // One more than the nine digits a cell can have, so the first open cell is always taken.
        int bestCount = 10;
        bool placed = false;
        for (int i = 0; i < 81; ++i) {
            if (b.digit[i]) continue;
            // Row, column and box masks include singles placed earlier in this pass, but the
            // allowed masks do not. The clash tested below can therefore only come from a cell of
            // the same cage.
            std::uint16_t c = static_cast<std::uint16_t>(ALL & ~(b.row[i / 9] | b.col[i % 9] | b.box[BoxOf(i)]));
            if (cageOf[i] >= 0) c &= allowed[cageOf[i]];
            if (i == excludedCell) c &= static_cast<std::uint16_t>(~excludedMask);
            if (!c) return Pass::Dead;
            cand[i] = c;
            const int count = std::popcount(static_cast<unsigned>(c));
            if (count == 1) {
                if (Taken(b, i) & c) return Pass::Dead;  // a single earlier in this pass took it
                Place(b, i, std::countr_zero(c) + 1);
                placed = true;
            } else if (count < bestCount) {
                bestCount = count;
                bestCell = i;
                bestCandidates = c;
            }
        }
        // After a placement the best cell may rest on old masks, but the caller then runs another
        // pass, which names it again.
        return placed ? Pass::Placed : Pass::Settled;
    }

    // The first hidden single of a unit is placed and the masks are made again.
    Pass HiddenSingles(Board& b, const std::array<std::uint16_t, 81>& cand) const {
        for (const auto& unit : Units().cells) {
            std::uint16_t once = 0, twice = 0, placed = 0;
            for (int i : unit) {
                if (b.digit[i]) {
                    placed |= static_cast<std::uint16_t>(1u << (b.digit[i] - 1));
                    continue;
                }
                // Two cells with candidates 0b011 and 0b110 give once 0b111 and twice 0b010, so
                // once & ~twice is 0b101: digits 1 and 3 have a single place each.
                twice |= once & cand[i];
                once |= cand[i];
            }
            // A digit neither placed nor possible in any cell of the unit rules the board out.
            if ((once | placed) != ALL) return Pass::Dead;
            if (const Pass pass = PlaceOnlyPlace(b, unit, static_cast<std::uint16_t>(once & ~twice), cand);
                pass != Pass::Settled)
                return pass;
        }
        return Pass::Settled;
    }

    // Unlike a row, a cage need not hold every digit, so a digit with one place is forced only if
    // it is required. With two cells and sum 4 left, the set must be {1,3}; if just one cell can
    // take 3, it goes there.
    Pass CageSingles(Board& b, const Masks& required, const std::array<std::uint16_t, 81>& cand) const {
        for (int k = 0; k < static_cast<int>(cages.size()); ++k) {
            if (!b.cageLeftCells[k]) continue;
            std::uint16_t once = 0, twice = 0;
            for (int i : cages[k].cells) {
                if (b.digit[i]) continue;
                twice |= once & cand[i];
                once |= cand[i];
            }
            if (required[k] & ~once) return Pass::Dead;
            // Each required digit has a place after the test above, so removing those with two or
            // more leaves digits with exactly one.
            if (const Pass pass = PlaceOnlyPlace(b, cages[k].cells, static_cast<std::uint16_t>(required[k] & ~twice), cand);
                pass != Pass::Settled)
                return pass;
        }
        return Pass::Settled;
    }

    // Places the lowest digit of `lone`, each of which one empty cell of `cells` alone can take.
    template <typename Cells>
    Pass PlaceOnlyPlace(Board& b, const Cells& cells, std::uint16_t lone, const std::array<std::uint16_t, 81>& cand) const {
        if (!lone) return Pass::Settled;
        // Keeps the lowest set bit: 0b101000 gives 0b1000, which is digit 4. Just one digit is
        // placed, as the candidate masks no longer fit the board afterwards.
        const std::uint16_t bit = static_cast<std::uint16_t>(lone & -lone);
        for (int i : cells) {
            if (b.digit[i] || !(cand[i] & bit)) continue;
            Place(b, i, std::countr_zero(bit) + 1);
            return Pass::Placed;
        }
        return Pass::Settled;
    }
};

}  // namespace

// Several needs a limit of at least 2; with a limit of 1 the search stops at its first solution
// and One means only that a solution exists. The solution array is filled from the first one
// found, even when the answer is Several.
KillerSolver::Answer KillerSolver::Count(const std::array<std::int8_t, 81>& digits, std::span<const KillerCage> cages,
                                         std::array<std::int8_t, 81>* solution, int limit) {
    // Board holds its cage data in arrays of MAX_CAGES entries, so a longer list is turned away
    // before it is loaded.
    if (cages.size() > MAX_CAGES) return Answer::None;
    Search search(cages, solution, limit);
    Board board;
    if (!search.Start(board, digits)) return Answer::None;
    search.Run(board);
    return search.Found() == 0 ? Answer::None : search.Found() == 1 ? Answer::One : Answer::Several;
}

bool KillerSolver::OtherDigitPossible(const std::array<std::int8_t, 81>& digits, std::span<const KillerCage> cages,
                                      int index, int digit) {
    if (cages.size() > MAX_CAGES) return false;
    // The first solution with another digit answers the question, so the search stops there.
    Search search(cages, nullptr, 1);
    search.Exclude(index, digit);
    Board board;
    if (!search.Start(board, digits)) return false;
    search.Run(board);
    return search.Found() > 0;
}

// Turns cage positions into flat cell indices, row 1 and column 2 giving 11, and adds up each
// cage's sum from the solution's digits.
std::vector<KillerCage> KillerSolver::CagesWithSums(const std::vector<GeneratorSubMatrix::Cage>& cages,
                                                   const std::array<std::int8_t, 81>& solution) {
    std::vector<KillerCage> result;
    for (const auto& cage : cages) {
        KillerCage k;
        for (auto p : cage) {
            k.cells.push_back(p.x * 9 + p.y);
            k.sum += solution[p.x * 9 + p.y];
        }
        result.push_back(std::move(k));
    }
    return result;
}

}  // namespace SudokuBoardCreator
