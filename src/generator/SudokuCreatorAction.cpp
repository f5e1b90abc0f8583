#include "generator/SudokuCreatorAction.h"

#include "generator/CandidateSearch.h"
#include "generator/GraderStrategy.h"
#include "generator/StrategySolver.h"
#include "generator/UniquenessSolver.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <numeric>
#include <stdexcept>

namespace SudokuBoardCreator {

namespace {
using Mask = ActionBoard::Mask;
constexpr Mask Bit(int n) {
    return Mask(1) << n;
}
// How far above the clue target plain thinning stops when the grade steers the rest, and
// how far below it a puzzle still too easy is thinned in search of a required strategy.
constexpr int STEER_ABOVE_TARGET = 4;
constexpr int DIG_BELOW_TARGET = 2;
// Steer's answer for a grid that gives no puzzle.
constexpr int NO_PUZZLE = -2;
// Clues drawn for each removal when a puzzle is made; the one with the most clues around
// it goes first (see Thin).
constexpr int THINNING_DRAWS = 4;
// Removal orders tried on one filled grid before a new one is filled: a grid whose first
// order missed the difficulty often fits it by another.
constexpr int ORDERS_PER_GRID = 3;

const char* KindName(ActionBoard::UnitKind kind) {
    switch (kind) {
        case ActionBoard::UnitKind::Row:
            return "row";
        case ActionBoard::UnitKind::Col:
            return "col";
        default:
            return "box";
    }
}

constexpr ActionBoard::UnitKind UNIT_KINDS[] = {ActionBoard::UnitKind::Row, ActionBoard::UnitKind::Col,
                                                ActionBoard::UnitKind::Box};

const char* const SUMMARY_LABELS[SudokuCreatorAction::STRATEGY_COUNT] = {
    "totalHiddenSingles: ",     "totalNakedPairs: ",      "totalNakedTriples: ", "totalHiddenPairs: ",
    "totalHiddenTriples: ",     "totalNakedQuads: ",      "totalHiddenQuads: ",  "totalPointingPairs: ",
    "totalBoxLineReductions: ", "totalRandomPlacements: "};

std::uint32_t NakedKey(ActionBoard::UnitKind kind, int groupSize) {
    return std::uint32_t(1) << (static_cast<int>(kind) * 8 + groupSize);
}
}  // namespace

SudokuCreatorAction::SudokuCreatorAction() : board(std::make_unique<SudokuBoardCreator::ActionBoard>()) {}

SudokuCreatorAction::~SudokuCreatorAction() = default;

// ---- The job ----------------------------------------------------------------------------

void SudokuCreatorAction::Begin() {
    std::uint64_t seed = static_cast<std::uint64_t>(Seed);
    if (Seed <= 0)
        seed =
            static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()) ^
            reinterpret_cast<std::uintptr_t>(this);
    rand.Reseed(seed);
    stopwatch = std::chrono::steady_clock::now();
}

void SudokuCreatorAction::DoWork() {
    try {
        bool accepted = false;
        while (!accepted && !StopRequested()) {
            if (MaxAttempts > 0 && attempts >= MaxAttempts) {
                Error = "gave up after " + std::to_string(attempts) +
                        " filled grids: none gave a puzzle of these settings";
                break;
            }
            ++attempts;
            step = "filling";
            Init();
            PlaceInitialNumbers();
            stopwatch = std::chrono::steady_clock::now();
            if (SolveBoard(true, false) != SolveBoardResult::Success) {
                if (MaxFillTimeouts > 0 && ++fillTimeouts >= MaxFillTimeouts && !StopRequested()) {
                    Error = "the grid filling ran out of its restart timeout " +
                            std::to_string(fillTimeouts) + " times: a board this wide needs a longer one";
                    break;
                }
                continue;
            }
            board->ClearUndo();
            board->SetSolvedState();
            for (int order = 0; order < ORDERS_PER_GRID && !accepted && !StopRequested(); ++order) {
                if (order > 0) RestoreFilledGrid();
                accepted = ThinAndGrade();
            }
        }
    } catch (const std::exception& e) {
        Error = std::string(e.what()) + "\n" + "in attempt " + std::to_string(attempts) + " while " + step;
    } catch (...) {
        Error = "unknown error\nin attempt " + std::to_string(attempts) + " while " + step;
    }
    Stop();
}

void SudokuCreatorAction::Init() {
    // The board is emptied in place; a board of another shape is rebuilt by Init.
    board->UseLettersInsteadOfNumbers = false;
    board->Init(BoxRows, BoxCols);
    board->logSink = Logger;
}

void SudokuCreatorAction::RestoreFilledGrid() {
    const auto solution = board->solvedState;
    Init();
    for (int i = 0; i < board->CellCount(); ++i)
        board->SetNumberAt(i, solution.at(i / board->size).at(i % board->size));
    board->solvedState = solution;
}

void SudokuCreatorAction::PlaceInitialNumbers() {
    const int n = board->size;
    std::vector<int> numbers(n);
    std::iota(numbers.begin(), numbers.end(), 0);
    for (int r = 0; r < n; ++r) {
        const int pick = rand.NextInt(static_cast<int>(numbers.size()));
        const int number = numbers[pick];
        numbers.erase(numbers.begin() + pick);
        board->SetNumber(r, r / board->boxRows + board->boxCols * (r % board->boxRows), number);
    }
}

double SudokuCreatorAction::StopwatchSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - stopwatch).count();
}

bool SudokuCreatorAction::CheckTimeout() {
    if (RestartTimeout <= 0.0f) return false;
    return StopwatchSeconds() >= RestartTimeout;
}

SudokuCreatorAction::SolveBoardResult SudokuCreatorAction::SolveBoard(bool canTimeout, bool onlyOneSolution) {
    if (StopRequested() || (canTimeout && CheckTimeout())) return SolveBoardResult::FailAll;
    Board& b = *board;
    if (onlyOneSolution && !canTimeout && UseFastUniquenessTest && b.boxRows == 3 && b.boxCols == 3) {
        // Same answer as the search below, with hidden singles cutting the guesses by far.
        switch (UniquenessSolver::Count(b, [this] { return StopRequested(); })) {
            case UniquenessSolver::Answer::One:
                return SolveBoardResult::Success;
            case UniquenessSolver::Answer::None:
                return SolveBoardResult::Fail;
            default:
                return SolveBoardResult::FailAll;
        }
    }
    const int pick = b.PickFewestCandidates(rand);
    if (pick == -2) return SolveBoardResult::Fail;
    if (pick == -1) return SolveBoardResult::Success;

    const Mask candidates = b.CellAt(pick).possibleNumbers;
    bool foundOne = false;
    for (Mask m = candidates; m; m &= m - 1) {
        const int n = std::countr_zero(m);
        b.BeginUndo();
        b.SetNumberAt(pick, n);
        FindNakedSingles(false);
        const SolveBoardResult r = SolveBoard(canTimeout, onlyOneSolution);
        if (r == SolveBoardResult::Success) {
            if (!onlyOneSolution) return SolveBoardResult::Success;
            b.EndUndo();
            if (foundOne) return SolveBoardResult::FailAll;
            foundOne = true;
        } else {
            b.EndUndo();
            if (r == SolveBoardResult::FailAll) return SolveBoardResult::FailAll;
        }
    }
    return foundOne ? SolveBoardResult::Success : SolveBoardResult::Fail;
}

bool SudokuCreatorAction::FastBoard() const {
    return UseFastUniquenessTest && board->boxRows == 3 && board->boxCols == 3;
}

std::array<std::int8_t, 81> SudokuCreatorAction::NumbersWithout(int index) const {
    std::array<std::int8_t, 81> numbers;
    for (int i = 0; i < 81; ++i) numbers[i] = static_cast<std::int8_t>(board->CellAt(i).number);
    if (index >= 0) numbers[index] = -1;
    return numbers;
}

bool SudokuCreatorAction::UniqueWithout(int index) {
    Board& b = *board;
    const int number = b.CellAt(index).number;
    if (!FastBoard()) {
        // The candidate board's search, with naked singles alone, takes hours on a wide
        // board; the search with hidden singles too gets the restart timeout, and one that
        // runs out keeps its clue.
        const auto deadline = RestartTimeout > 0.0f
                                  ? CandidateSearch::Clock::now() +
                                        std::chrono::duration_cast<CandidateSearch::Clock::duration>(
                                            std::chrono::duration<double>(RestartTimeout))
                                  : CandidateSearch::Clock::time_point::max();
        return CandidateSearch::OtherNumberPossible(b.boxRows, b.boxCols, BoardNumbers(index), index, number,
                                                    deadline) == CandidateSearch::Answer::None;
    }
    // The other clues force the number back at once.
    if (ForcedAgain(index, 0)) return true;
    // The board is unique with `number` there, so it stays unique exactly when no
    // solution puts another number there: one search that mostly ends in a contradiction
    // after a few deductions, instead of a full proof.
    return UniquenessSolver::OtherNumberPossible(NumbersWithout(index), index, number, [this] {
               return StopRequested();
           }) == UniquenessSolver::Answer::None;
}

bool SudokuCreatorAction::RemoveNumbers(int desiredNumberOfClues) {
    const int remaining = Thin(desiredNumberOfClues, desiredNumberOfClues, 1);
    return remaining >= 0 && !(ForceNumClues && remaining != desiredNumberOfClues);
}

ActionBoard::Mask SudokuCreatorAction::RejectedMask() const {
    Mask rejected = 0;
    for (int s = 0; s < STRATEGY_COUNT; ++s)
        if (RejectedStrategies.at(s)) rejected |= Bit(s);
    return rejected;
}

std::vector<int> SudokuCreatorAction::CellsWhere(bool filled) const {
    const Board& b = *board;
    std::vector<int> out;
    out.reserve(b.CellCount());
    for (int i = 0; i < b.CellCount(); ++i)
        if (b.CellAt(i).HasNumber() == filled) out.push_back(i);
    return out;
}

int SudokuCreatorAction::Thin(int stopAt, int desiredNumberOfClues, int draws) {
    Board& b = *board;
    std::vector<int> order = CellsWhere(true);
    const int clues = static_cast<int>(order.size());
    int remaining = clues;
    stuck.assign(b.CellCount(), false);
    Log("[SudokuCreatorAction]  numCluesRemaining " + std::to_string(remaining) + "__" +
        std::to_string(desiredNumberOfClues));
    for (int i = 0; i < clues && remaining > stopAt; ++i) {
        if (StopRequested()) return -1;
        std::swap(order[i], order[DrawClue(order, i, draws)]);
        const int index = order[i];
        if (UniqueWithout(index)) {
            b.SetNumberAt(index, -1);
            --remaining;
        } else {
            stuck[index] = true;
        }
    }
    return remaining;
}

int SudokuCreatorAction::DrawClue(const std::vector<int>& order, int from, int draws) {
    const int left = static_cast<int>(order.size()) - from;
    int best = from + rand.NextInt(left);
    for (int d = 1; d < draws; ++d) {
        const int other = from + rand.NextInt(left);
        if (CluesAround(order[other]) > CluesAround(order[best])) best = other;
    }
    return best;
}

int SudokuCreatorAction::CluesAround(int index) const {
    const Board& b = *board;
    const Cell& c = b.CellAt(index);
    return Board::CountBits(b.rowNumbers[c.row]) + Board::CountBits(b.colNumbers[c.col]) +
           Board::CountBits(b.boxNumbers[c.boxIndex]);
}

bool SudokuCreatorAction::ThinAndGrade() {
    step = "thinning";
    const bool ladder = LadderTier >= 0;
    const Mask rejected = ladder ? LadderRejected() : RejectedMask();
    // Without rejected strategies every unique puzzle is graded to the end, so plain
    // thinning serves; with them, or with a rung of the ladder to meet, the last clues are
    // chosen by what the grade would say.
    const bool steer = ladder || rejected;
    const int thinTo =
        steer ? std::min(DesiredNumClues + STEER_ABOVE_TARGET, board->CellCount()) : DesiredNumClues;
    // Clues taken first from the fullest rows, columns and boxes leave them spread
    // evenly, and such puzzles need the harder strategies more often than those of a
    // uniform order: fewer grids are thrown away.
    int remaining = Thin(thinTo, DesiredNumClues, THINNING_DRAWS);
    if (remaining >= 0 && steer) {
        step = "thinning toward the grade";
        remaining = Steer(DesiredNumClues, rejected);
    }
    if (remaining < 0 || (ForceNumClues && remaining != DesiredNumClues)) return false;
    board->SetUnSolvedState();
    if (ladder) {
        step = "rating";
        ladderRating = LadderRater::Rate(BoxRows, BoxCols, BoardNumbers(-1));
        if (ladderRating.tier != LadderTier) return false;
    }
    step = "grading";
    return Grade();
}

int SudokuCreatorAction::Steer(int desiredNumberOfClues, Mask rejected) {
    Board& b = *board;
    int clues = b.CellCount() - b.EmptyCount();
    Verdict verdict = Judge(rejected);
    // Taking a clue away never makes the grade easier: a puzzle goes from too easy to
    // accepted to too hard (or to several solutions, which the strategies cannot finish
    // either). So a puzzle too hard already is given up, and among the removals of a
    // puzzle too easy the first that is accepted is taken. When none is, the search goes
    // one clue deeper by the removal that stays too easy but took the most work to
    // solve: the nearest to the edge of the band.
    while (verdict == Verdict::TooEasy) {
        if (clues <= desiredNumberOfClues - DIG_BELOW_TARGET) return NO_PUZZLE;
        int easy = -1, easyEffort = -1;
        for (int index : Shuffled(CellsWhere(true))) {
            if (StopRequested()) return -1;
            const Verdict after = VerdictWithout(index, verdict, rejected);
            if (after == Verdict::Stopped) return -1;
            if (after == Verdict::Accepted) {
                b.SetNumberAt(index, -1);
                --clues;
                verdict = after;
                break;
            }
            if (after == Verdict::TooEasy && judgedEffort > easyEffort) {
                easy = index;
                easyEffort = judgedEffort;
            }
        }
        if (verdict == Verdict::TooEasy) {
            if (easy < 0) return NO_PUZZLE;
            b.SetNumberAt(easy, -1);
            --clues;
        }
    }
    if (verdict != Verdict::Accepted) return verdict == Verdict::Stopped ? -1 : NO_PUZZLE;
    // Accepted: thin on to the target wherever the grade still accepts, or, when the
    // search went below it, give clues of the solution back where it still does.
    if (clues > desiredNumberOfClues) {
        for (int index : Shuffled(CellsWhere(true))) {
            if (clues <= desiredNumberOfClues) break;
            if (StopRequested()) return -1;
            if (VerdictWithout(index, verdict, rejected) != Verdict::Accepted) continue;
            b.SetNumberAt(index, -1);
            --clues;
        }
    }
    for (int index : Shuffled(CellsWhere(false))) {
        if (clues >= desiredNumberOfClues) break;
        if (StopRequested()) return -1;
        b.SetNumberAt(index, b.solvedState.at(index / b.size).at(index % b.size));
        if (Judge(rejected) == Verdict::Accepted)
            ++clues;
        else
            b.SetNumberAt(index, -1);
    }
    return clues;
}

std::vector<int> SudokuCreatorAction::Shuffled(std::vector<int> cells) {
    for (std::size_t i = 0; i + 1 < cells.size(); ++i)
        std::swap(cells[i], cells[i + rand.NextInt(static_cast<int>(cells.size() - i))]);
    return cells;
}

SudokuCreatorAction::Verdict SudokuCreatorAction::VerdictWithout(int index, Verdict now, Mask rejected) {
    // Several solutions, or a grade too hard, stay so on every board with fewer clues.
    if (stuck[index]) return Verdict::TooHard;
    // A clue the other clues force at once comes back in the grade's first steps: the
    // verdict stays as it was. When only guessing is rejected, a removal the strategies
    // cannot finish has mostly lost uniqueness, which the uniqueness proof tells sooner.
    // On the ladder the two top rungs are where most removals lose uniqueness; rung 5 has
    // no strategy that would notice.
    const bool guessingOnly = LadderTier >= 0 ? LadderTier >= 4 : (rejected & ~Bit(STRATEGY_COUNT - 1)) == 0;
    Verdict after;
    judgedEffort = 0;
    if (ForcedAgain(index, rejected))
        after = now;
    else if (guessingOnly && !UniqueWithout(index))
        after = Verdict::TooHard;
    else
        after = Judge(rejected, index, now);
    if (after == Verdict::TooHard) stuck[index] = true;
    return after;
}

bool SudokuCreatorAction::ForcedAgain(int index, Mask rejected) const {
    const Board& b = *board;
    const Cell& cell = b.CellAt(index);
    const int number = cell.number;
    const Mask bit = Bit(number);
    // Without the clue its number leaves its own row, column and box, which hold it once.
    const Mask others =
        (b.rowNumbers[cell.row] | b.colNumbers[cell.col] | b.boxNumbers[cell.boxIndex]) & ~bit;
    const Mask all = b.size == ActionBoard::MAX_SIZE ? ~Mask(0) : (Mask(1) << b.size) - 1;
    if (others == (all & ~bit)) return true;  // a naked single
    if (rejected & Bit(0)) return false;
    // A hidden single: no other empty cell of one of its units may take the number, which
    // a peer may once the clue is gone unless a unit the two do not share holds it.
    auto blocked = [&](const Cell& peer) {
        return (peer.row != cell.row && (b.rowNumbers[peer.row] & bit)) ||
               (peer.col != cell.col && (b.colNumbers[peer.col] & bit)) ||
               (peer.boxIndex != cell.boxIndex && (b.boxNumbers[peer.boxIndex] & bit));
    };
    auto onlyPlace = [&](std::span<const std::uint16_t> peers) {
        for (std::uint16_t p : peers) {
            const Cell& peer = b.CellAt(p);
            if (!peer.HasNumber() && !blocked(peer)) return false;
        }
        return true;
    };
    return onlyPlace(cell.rowSeenCells()) || onlyPlace(cell.colSeenCells()) || onlyPlace(cell.boxSeenCells());
}

std::vector<int> SudokuCreatorAction::BoardNumbers(int without) const {
    std::vector<int> numbers(board->CellCount());
    for (int i = 0; i < board->CellCount(); ++i) numbers[i] = board->CellAt(i).number;
    if (without >= 0) numbers[without] = -1;
    return numbers;
}

ActionBoard::Mask SudokuCreatorAction::LadderRejected() const {
    return LadderTier == 0 ? Bit(GraderStrategy::HiddenSingles) : 0;
}

SudokuCreatorAction::Verdict SudokuCreatorAction::LadderVerdict(int without, Verdict before) {
    // The rating stops at the first step past the rung: a harder puzzle is only "too hard".
    // A removal from a puzzle the ladder finishes is watched: once the clue is back, the
    // rest goes as on that puzzle.
    const bool finished = before == Verdict::Accepted || before == Verdict::TooEasy;
    const int watch = without >= 0 && finished ? without : -1;
    const auto rating = LadderRater::Rate(BoxRows, BoxCols, BoardNumbers(without), LadderTier, watch);
    judgedEffort = rating.effort;
    if (rating.watchedAgain && before == Verdict::Accepted) return Verdict::Accepted;
    if (rating.tier < LadderTier) return Verdict::TooEasy;
    return rating.tier == LadderTier ? Verdict::Accepted : Verdict::TooHard;
}

SudokuCreatorAction::Verdict SudokuCreatorAction::Judge(Mask rejected, int without, Verdict before) {
    if (LadderTier >= 0) return LadderVerdict(without, before);
    if (!FastBoard()) {
        if (without < 0) return Trial(rejected);
        Board& b = *board;
        const int number = b.CellAt(without).number;
        b.SetNumberAt(without, -1);
        const Verdict verdict = Trial(rejected);
        b.SetNumberAt(without, number);
        return verdict;
    }
    const auto numbers = NumbersWithout(without);
    // The grader uses a required strategy once everything allowed before the first of them
    // is stuck; every difficulty allows only required strategies after that point.
    const Mask required = RequiredMask() & ~rejected;
    const auto allowed = static_cast<std::uint16_t>(~rejected & 0x1FF);
    const auto easier = static_cast<std::uint16_t>(required ? Bit(std::countr_zero(required)) - 1 : 0x1FF);
    // Only a board the strategies finish with that clue standing gives it away again.
    const bool finished = before == Verdict::Accepted || before == Verdict::TooEasy;
    const int watch = finished ? without : -1;
    const int floor = watch >= 0 && before == Verdict::Accepted && required ? 1 : 0;
    const auto outcome = StrategySolver::Solve(numbers, easier, allowed, watch, floor);
    judgedEffort = outcome.effort;
    switch (outcome.level) {
        case 0:
            return required ? Verdict::TooEasy : Verdict::Accepted;
        case 1:
            return Verdict::Accepted;
        default:
            return Verdict::TooHard;
    }
}

ActionBoard::Mask SudokuCreatorAction::RequiredMask() const {
    Mask required = 0;
    for (int s = 0; s < STRATEGY_COUNT; ++s)
        if (RequiredStrategies.at(s)) required |= Bit(s);
    return required;
}

SudokuCreatorAction::Verdict SudokuCreatorAction::Trial(Mask rejected) {
    // The grade fills the board in, so it runs on a second board holding the clues.
    if (!trial) trial = std::make_unique<SudokuBoardCreator::ActionBoard>();
    trial->CopyFrom(*board);
    struct Swap {
        SudokuCreatorAction& job;
        bool verbose;
        GradeSummary kept;
        explicit Swap(SudokuCreatorAction& j) : job(j), verbose(j.printVerboseLogs), kept(j.summary) {
            std::swap(job.board, job.trial);
            job.printVerboseLogs = false;
            job.summary = GradeSummary{};
        }
        ~Swap() {
            std::swap(job.board, job.trial);
            job.printVerboseLogs = verbose;
            job.summary = kept;
        }
    } swap(*this);
    const WalkEnd end = Walk(rejected);
    judgedEffort = 0;
    for (int s = 1; s < STRATEGY_COUNT - 1; ++s) judgedEffort += s * summary.totals[s];
    switch (end) {
        case WalkEnd::Stuck:
            return Verdict::TooHard;
        case WalkEnd::Stopped:
            return Verdict::Stopped;
        case WalkEnd::Solved:
            break;
    }
    const Mask required = RequiredMask() & ~rejected;
    if (!required) return Verdict::Accepted;
    for (int s = 0; s < STRATEGY_COUNT; ++s)
        if ((required & Bit(s)) && summary.totals[s] > 0) return Verdict::Accepted;
    return Verdict::TooEasy;
}

// ---- Grading ----------------------------------------------------------------------------

void SudokuCreatorAction::LogBoard(const std::string& head) const {
    Log(head + board->ToString());
}

bool SudokuCreatorAction::Grade() {
    // Reading every flag first also makes a short list fail before any work is done.
    const Mask rejected = RejectedMask(), required = RequiredMask();
    summary = GradeSummary{};
    if (printVerboseLogs) LogBoard("Grading puzzle:\n");
    switch (Walk(rejected)) {
        case WalkEnd::Stopped:
            return false;
        case WalkEnd::Stuck:
            if (printVerboseLogs) Log("Rejecting because a rejected strategy was needed to solve the puzzle");
            return false;
        case WalkEnd::Solved:
            break;
    }

    // A required strategy counts where it was used before the first random placement:
    // after one, the steps depend on the cell drawn, and a grading of the same puzzle
    // with another draw would not find the strategy used.
    if (!summary.guessed) summary.totalsBeforeGuess = summary.totals;
    const Mask considered = required & ~rejected;
    bool used = considered == 0;
    for (int s = 0; s < STRATEGY_COUNT && !used; ++s)
        if ((considered & Bit(s)) && summary.totalsBeforeGuess[s] > 0) used = true;
    if (!used) {
        if (printVerboseLogs) Log("Rejecting because a required strategy was not used");
        return false;
    }

    if (printLogs) {
        std::string text = "totalSteps: " + std::to_string(summary.totalSteps) + "\n";
        text += "totalNakedSingles: " + std::to_string(summary.totalNakedSingles) + "\n";
        for (int s = 0; s < STRATEGY_COUNT; ++s)
            text += SUMMARY_LABELS[s] + std::to_string(summary.totals[s]) + "\n";
        Log(text);
    }
    return true;
}

SudokuCreatorAction::WalkEnd SudokuCreatorAction::Walk(Mask rejected) {
    int steps = 0;
    while (!CheckSolved()) {
        if (StopRequested()) return WalkEnd::Stopped;
        ++steps;
        summary.totalSteps = steps;
        const int singles = FindNakedSingles(printVerboseLogs);
        if (singles > 0) {
            summary.totalNakedSingles += singles;
            continue;
        }
        bool progressed = false;
        for (int s = 0; s < STRATEGY_COUNT - 1 && !progressed; ++s) {
            if (rejected & Bit(s)) continue;
            int made = 0;
            switch (s) {
                case 0:
                    made = FindHiddenSingles();
                    break;
                case 1:
                    made = FindNakedGroups(2);
                    break;
                case 2:
                    made = FindNakedGroups(3);
                    break;
                case 3:
                    made = FindHiddenGroups(2);
                    break;
                case 4:
                    made = FindHiddenGroups(3);
                    break;
                case 5:
                    made = FindNakedGroups(4);
                    break;
                case 6:
                    made = FindHiddenGroups(4);
                    break;
                case 7:
                    made = FindPointingPairs();
                    break;
                case 8:
                    made = FindBoxLineReductions();
                    break;
            }
            if (made > 0) {
                summary.totals[s] += made;
                progressed = true;
            }
        }
        if (progressed) continue;
        if (rejected == 0) {
            PlaceRandomNumber();
            ++summary.totals[9];
            // The first placement itself counts: it is made at the same point every time.
            if (!summary.guessed) summary.totalsBeforeGuess = summary.totals;
            summary.guessed = true;
            continue;
        }
        return WalkEnd::Stuck;
    }
    return WalkEnd::Solved;
}

bool SudokuCreatorAction::CheckSolved() const {
    return board->EmptyCount() == 0;
}

int SudokuCreatorAction::FindNakedSingles(bool printLogsValue) {
    Board& b = *board;
    int count = 0;
    for (int i = b.NextNakedSingle(0); i >= 0; i = b.NextNakedSingle(i + 1)) {
        Cell& cell = b.CellAt(i);
        b.SetNumberAt(i, std::countr_zero(cell.possibleNumbers));
        ++count;
        if (printLogsValue) LogBoard("NAKED SINGLE at " + cell.ToString() + "\n");
    }
    return count;
}

bool SudokuCreatorAction::FindHiddenSinglesHelper(Cell& cell, std::span<const std::uint16_t> seenCells) {
    Mask left = cell.possibleNumbers;
    for (std::uint16_t p : seenCells) {
        if (!left) return false;
        const Cell& peer = board->CellAt(p);
        if (peer.HasNumber()) continue;
        left &= ~peer.possibleNumbers;
    }
    if (ActionBoard::CountBits(left) != 1) return false;
    board->SetNumberAt(cell.index, std::countr_zero(left));
    return true;
}

int SudokuCreatorAction::FindHiddenSingles() {
    Board& b = *board;
    int count = 0;
    for (int i = 0; i < b.CellCount(); ++i) {
        Cell& cell = b.CellAt(i);
        if (cell.HasNumber()) continue;
        if (FindHiddenSinglesHelper(cell, cell.rowSeenCells()) ||
            FindHiddenSinglesHelper(cell, cell.colSeenCells()) ||
            FindHiddenSinglesHelper(cell, cell.boxSeenCells())) {
            ++count;
            if (printVerboseLogs) LogBoard("HIDDEN SINGLE at " + cell.ToString() + "\n");
        }
    }
    return count;
}

bool SudokuCreatorAction::FindNakedGroupCells(UnitKind id, int groupSize, std::span<Cell* const> cells,
                                              int numLeft, int startIndex, Mask& groupNumbers,
                                              std::vector<Cell*>& groupCells) {
    const int count = static_cast<int>(cells.size());
    if (startIndex >= count || count - startIndex < numLeft) return false;
    const std::uint32_t key = NakedKey(id, groupSize);
    for (int j = startIndex; j < count; ++j) {
        Cell* cell = cells[j];
        if (cell->HasNumber() || cell->possibleNumbersCount > groupSize || (cell->nakedGroups & key))
            continue;
        const Mask added = cell->possibleNumbers & ~groupNumbers;
        groupNumbers |= added;
        const int have = ActionBoard::CountBits(groupNumbers);
        if (numLeft == 1 && have == groupSize) {
            cell->nakedGroups |= key;
            groupCells.push_back(cell);
            return true;
        }
        if (numLeft > 1 && have <= groupSize &&
            FindNakedGroupCells(id, groupSize, cells, numLeft - 1, j + 1, groupNumbers, groupCells)) {
            cell->nakedGroups |= key;
            groupCells.push_back(cell);
            return true;
        }
        groupNumbers &= ~added;
    }
    return false;
}

int SudokuCreatorAction::FindNakedGroups(int groupSize) {
    Board& b = *board;
    int count = 0;
    std::vector<Cell*> group;
    for (int i = 0; i < b.size; ++i) {
        for (UnitKind kind : UNIT_KINDS) {
            const auto unit = b.UnitCells(kind, i);
            Mask numbers = 0;
            group.clear();
            if (!FindNakedGroupCells(kind, groupSize, unit, groupSize, 0, numbers, group)) continue;
            if (!RemovePossibleNumbers(numbers, unit, group)) continue;
            ++count;
            if (printVerboseLogs)
                LogBoard(std::string("NAKED GROUP ") + KindName(kind) + " at of size " +
                         std::to_string(groupSize) + " at cells " + ListToStr(group) + "\n");
        }
    }
    return count;
}

std::vector<Mask> SudokuCreatorAction::GetCellsGroupedByNumbers(std::span<Cell* const> cells) const {
    std::vector<Mask> grouped(board->size, 0);
    for (std::size_t j = 0; j < cells.size(); ++j) {
        const Cell* cell = cells[j];
        if (cell->HasNumber()) continue;
        for (Mask m = cell->possibleNumbers; m; m &= m - 1)
            grouped[std::countr_zero(m)] |= Bit(static_cast<int>(j));
    }
    return grouped;
}

bool SudokuCreatorAction::FindHiddenGroupCells(UnitKind id, int unit, int groupSize,
                                               std::span<const Mask> cellsGroupedByNumber, int numLeft,
                                               int startIndex, Mask& groupCells,
                                               std::vector<int>& groupNumbers) {
    const int count = static_cast<int>(cellsGroupedByNumber.size());
    if (startIndex >= count || count - startIndex < numLeft) return false;
    Mask& marks = board->marked.Hidden(id, groupSize, unit);
    for (int n = startIndex; n < count; ++n) {
        const Mask having = cellsGroupedByNumber[n];
        if (!having || ActionBoard::CountBits(having) > groupSize || (marks & Bit(n))) continue;
        const Mask added = having & ~groupCells;
        groupCells |= added;
        const int have = ActionBoard::CountBits(groupCells);
        if (numLeft == 1 && have == groupSize) {
            groupNumbers.push_back(n);
            marks |= Bit(n);
            return true;
        }
        if (numLeft > 1 && have <= groupSize &&
            FindHiddenGroupCells(id, unit, groupSize, cellsGroupedByNumber, numLeft - 1, n + 1, groupCells,
                                 groupNumbers)) {
            groupNumbers.push_back(n);
            marks |= Bit(n);
            return true;
        }
        groupCells &= ~added;
    }
    return false;
}

int SudokuCreatorAction::FindHiddenGroups(int groupSize) {
    Board& b = *board;
    int count = 0;
    std::vector<int> numbers;
    std::vector<Cell*> group;
    for (int i = 0; i < b.size; ++i) {
        for (UnitKind kind : UNIT_KINDS) {
            const auto unit = b.UnitCells(kind, i);
            const auto grouped = GetCellsGroupedByNumbers(unit);
            Mask cellsMask = 0;
            numbers.clear();
            if (!FindHiddenGroupCells(kind, i, groupSize, grouped, groupSize, 0, cellsMask, numbers))
                continue;
            group.clear();
            for (Mask m = cellsMask; m; m &= m - 1) group.push_back(unit[std::countr_zero(m)]);
            Mask keep = 0;
            for (int n : numbers) keep |= Bit(n);
            if (!RemovePossibleNumbersForHiddenGroups(keep, group)) continue;
            ++count;
            if (printVerboseLogs)
                LogBoard(std::string("HIDDEN GROUP in ") + KindName(kind) + " of size " +
                         std::to_string(groupSize) + " at cells " + ListToStr(group) + "\n");
        }
    }
    return count;
}

int SudokuCreatorAction::FindPointingPairs() {
    Board& b = *board;
    int count = 0;
    std::vector<Cell*> group;
    for (int box = 0; box < b.size; ++box) {
        const auto unit = b.UnitCells(UnitKind::Box, box);
        const auto grouped = GetCellsGroupedByNumbers(unit);
        for (int n = 0; n < b.size; ++n) {
            Mask& mark = b.marked.pointing[box];
            const int having = ActionBoard::CountBits(grouped[n]);
            if ((mark & Bit(n)) || having < 1 || having > 3) continue;
            group.clear();
            for (Mask m = grouped[n]; m; m &= m - 1) group.push_back(unit[std::countr_zero(m)]);
            const Cell& first = *group.front();
            std::string where;
            std::span<const std::uint16_t> peers;
            if (SameRow(group)) {
                peers = first.rowSeenCells();
                where = " in row " + std::to_string(first.row);
            } else if (SameCol(group)) {
                peers = first.colSeenCells();
                where = " in column " + std::to_string(first.col);
            } else {
                continue;
            }
            mark |= Bit(n);
            bool struck = false;
            for (std::uint16_t p : peers) {
                Cell& peer = b.CellAt(p);
                if (peer.HasNumber() || peer.boxIndex == box) continue;
                if (b.ClearPossibleNumbers(peer, Bit(n))) struck = true;
            }
            if (!struck) continue;
            ++count;
            if (printVerboseLogs)
                LogBoard("POINTING PAIR/TRIPLE in box " + std::to_string(box) + where + " for number " +
                         std::to_string(n) + ", cells are: " + ListToStr(group) + "\n");
        }
    }
    return count;
}

int SudokuCreatorAction::BoxLineReductionHelper(int lineIndex, UnitKind kind, std::span<Cell* const> cells) {
    Board& b = *board;
    int count = 0;
    const auto grouped = GetCellsGroupedByNumbers(cells);
    Mask& mark = b.marked.boxLine[(kind == UnitKind::Row ? 0 : b.size) + lineIndex];
    std::vector<Cell*> group;
    for (int n = 0; n < b.size; ++n) {
        const int having = ActionBoard::CountBits(grouped[n]);
        if ((mark & Bit(n)) || having < 1 || having > 3) continue;
        group.clear();
        for (Mask m = grouped[n]; m; m &= m - 1) group.push_back(cells[std::countr_zero(m)]);
        if (!SameBox(group)) continue;
        mark |= Bit(n);
        const Cell& first = *group.front();
        bool struck = false;
        for (std::uint16_t p : first.boxSeenCells()) {
            Cell& peer = b.CellAt(p);
            if (peer.HasNumber() || std::find(group.begin(), group.end(), &peer) != group.end()) continue;
            if (b.ClearPossibleNumbers(peer, Bit(n))) struck = true;
        }
        if (!struck) continue;
        ++count;
        if (printVerboseLogs)
            LogBoard("BOX LINE REDUCTION in box " + std::to_string(first.boxIndex) + " / " +
                     (kind == UnitKind::Row ? "row_" : "col_") + std::to_string(lineIndex) + " for number " +
                     std::to_string(n) + ", cells are: " + ListToStr(group) + "\n");
    }
    return count;
}

int SudokuCreatorAction::FindBoxLineReductions() {
    int count = 0;
    for (int i = 0; i < board->size; ++i) {
        count += BoxLineReductionHelper(i, UnitKind::Row, board->UnitCells(UnitKind::Row, i));
        count += BoxLineReductionHelper(i, UnitKind::Col, board->UnitCells(UnitKind::Col, i));
    }
    return count;
}

void SudokuCreatorAction::PlaceRandomNumber() {
    Board& b = *board;
    const int pick = b.PickFewestCandidates(rand);
    // Sound deductions never empty a cell of a uniquely solvable puzzle; going on would loop.
    if (pick == -2) throw std::logic_error("grading reached a cell without candidates");
    if (pick < 0) return;
    const Cell& cell = b.CellAt(pick);
    const int number = b.solvedState.at(cell.row).at(cell.col);
    if (printVerboseLogs)
        LogBoard("RANDOM NUMBER " + std::to_string(number) + " on cell " + cell.ToString() + "\n");
    b.SetNumberAt(pick, number);
}

bool SudokuCreatorAction::RemovePossibleNumbers(Mask numbers, std::span<Cell* const> cells,
                                                const std::vector<Cell*>& excludeCells) {
    bool struck = false;
    for (Cell* cell : cells) {
        if (cell->HasNumber() ||
            std::find(excludeCells.begin(), excludeCells.end(), cell) != excludeCells.end())
            continue;
        if (board->ClearPossibleNumbers(*cell, numbers)) struck = true;
    }
    return struck;
}

bool SudokuCreatorAction::RemovePossibleNumbersForHiddenGroups(Mask numbers, std::span<Cell* const> cells) {
    bool struck = false;
    for (Cell* cell : cells)
        if (board->ClearPossibleNumbers(*cell, ~numbers)) struck = true;
    return struck;
}

bool SudokuCreatorAction::SameRow(std::span<Cell* const> cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [&](const Cell* c) { return c->row == cells.front()->row; });
}

bool SudokuCreatorAction::SameCol(std::span<Cell* const> cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [&](const Cell* c) { return c->col == cells.front()->col; });
}

bool SudokuCreatorAction::SameBox(std::span<Cell* const> cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [&](const Cell* c) { return c->boxIndex == cells.front()->boxIndex; });
}

std::string SudokuCreatorAction::ListToStr(std::span<Cell* const> cells) {
    std::string out;
    for (const Cell* c : cells) {
        if (!out.empty()) out += ' ';
        out += "[" + c->ToString() + "]";
    }
    return out;
}

}  // namespace SudokuBoardCreator
