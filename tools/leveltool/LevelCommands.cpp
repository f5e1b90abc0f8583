/*
 * Runs the commands on puzzles and turns what happened into text and an exit code. Generate checks
 * its options, then shares puzzle indexes out to worker threads, whose lines pass through one
 * ordered writer. The other commands hand a callback to PuzzleInput::ForEach and handle one puzzle
 * at a time on the calling thread, with one solver for the run. Their problems go through a
 * reporter that writes and counts them, and the count decides the exit code. The workers share
 * atomic counters and a stop flag, and one mutex guards the error stream.
 */
#include "leveltool/LevelCommands.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "generator/BoardGeometry.h"
#include "generator/Difficulty.h"
#include "generator/GraderStrategy.h"
#include "generator/LadderRater.h"
#include "generator/LevelLine.h"
#include "generator/StepFinder.h"
#include "generator/SudokuCreatorAction.h"
#include "leveltool/LevelFormat.h"
#include "leveltool/ProgressBar.h"
#include "leveltool/PuzzleInput.h"
#include "leveltool/PuzzleSolver.h"
#include "leveltool/StepLine.h"

namespace LevelTool {

using SudokuBoardCreator::Difficulty;
using SudokuBoardCreator::GraderStrategy;
using SudokuBoardCreator::LadderRater;
using SudokuBoardCreator::LadderTechnique;
using SudokuBoardCreator::LevelLine;
using SudokuBoardCreator::SudokuCreatorAction;
using Flags = std::array<bool, GraderStrategy::COUNT>;

namespace {

// Turns names into flags indexed by strategy. Flags already set stay set, so a repeated name does
// no harm. The first unknown name ends the parse with the flags half filled, so the caller must
// give up on false.
bool ParseStrategies(const std::vector<std::string>& names, Flags& flags, std::ostream& err) {
    for (const auto& name : names) {
        const auto index = GraderStrategy::FromName(name);
        if (!index) {
            err << "error: unknown strategy '" << name << "'; known: " << GraderStrategy::AllNames() << "\n";
            return false;
        }
        flags[*index] = true;
    }
    return true;
}

// Checks every unit of a complete grid: each must hold every number once.
std::string GridProblem(const LevelPuzzle& p) {
    // The caller must pass a solution with a number in each cell, because the loop below indexes
    // it without looking at its length.
    const SudokuBoardCreator::BoardGeometry geometry(p.boxRows, p.boxCols);
    const int n = geometry.Size();
    // One bit for each number: for n = 9 this is 511, bits 0 to 8. The 1 is 64 bits wide, so that
    // the shift still works for a side of 32.
    const std::uint64_t all = (1ull << n) - 1;
    for (const auto& unit : geometry.Units()) {
        std::uint64_t numbers = 0;
        // A unit has as many cells as there are numbers, so a repeat must leave some other bit
        // unset. Two 4s and no 7 give a mask that differs from `all`, and one comparison finds
        // both the repeat and the gap.
        for (const auto& cell : unit.cells) numbers |= 1ull << p.solution[cell.row * n + cell.col];
        if (numbers == all) continue;
        const char* kind = unit.kind == SudokuBoardCreator::BoardUnitKind::Row      ? "row"
                           : unit.kind == SudokuBoardCreator::BoardUnitKind::Column ? "column"
                                                                                    : "box";
        return std::string("the solution repeats a number in ") + kind + " " + std::to_string(unit.index);
    }
    return {};
}

// Prints each strategy's total, zeros included, so that every summary has the same fields in the
// same order. LadderText below leaves its unused techniques out.
std::string SummaryText(const SudokuCreatorAction::GradeSummary& s) {
    std::string out =
        "steps=" + std::to_string(s.totalSteps) + " naked-singles=" + std::to_string(s.totalNakedSingles);
    for (int i = 0; i < GraderStrategy::COUNT; ++i)
        out += " " + std::string(GraderStrategy::Name(i)) + "=" + std::to_string(s.totals[i]);
    return out;
}

// The ladder's verdict: the rung as the difficulty it fits, the hardest technique, the
// steps and the uses of each technique that was used.
std::string LadderText(const LadderRater::Rating& r) {
    // A negative `hardest` has no technique name to look up, so it prints as "-".
    std::string out =
        "fits=" + std::to_string(r.tier) + " (" + std::string(Difficulty::Get(r.tier).name) +
        ") hardest=" + (r.hardest < 0 ? std::string("-") : std::string(LadderTechnique::Name(r.hardest))) +
        " ladder-steps=" + std::to_string(r.steps);
    for (int t = 0; t < LadderTechnique::COUNT; ++t)
        if (r.uses[t] > 0)
            out += " " + std::string(LadderTechnique::Name(t)) + "=" + std::to_string(r.uses[t]);
    return out;
}

// Bad input goes to standard error as it is found and is counted, so one run
// lists every problem and still ends with a failing exit code.
std::function<void(const std::string&)> ErrorReporter(std::ostream& err, int& count) {
    // The returned function holds references to the stream and the counter, so both must outlive
    // it. The commands keep them as locals or parameters for the whole run.
    return [&err, &count](const std::string& message) {
        err << "error: " << message << "\n";
        ++count;
    };
}

// The puzzle's one solution, or nothing with a message that it cannot be `used` ("graded").
std::optional<std::vector<int>> UniqueSolution(PuzzleSolver& solver, const LevelPuzzle& puzzle, const char* used,
                                               const std::function<void(const std::string&)>& onError) {
    // The solver's own outcome decides: a puzzle with several solutions is refused like one with
    // none, since grading and explaining need one definite answer for each cell.
    const auto result = solver.Solve(puzzle);
    if (result.outcome == PuzzleSolver::Outcome::Unique) return result.solution;
    onError(puzzle.source + ": " +
            (result.outcome == PuzzleSolver::Outcome::Multiple ? "multiple solutions" : "no solution") +
            ", cannot be " + used);
    return std::nullopt;
}

// A smaller clue target could never be met with a unique puzzle, so it is refused before the
// search starts.
constexpr int MIN_CLUES_9X9 = 17;  // no 9 x 9 puzzle with fewer clues has one solution
// Fillings that run out of the restart timeout before a run says the board is too wide.
constexpr int MAX_FILL_TIMEOUTS = 10;

// Why these options cannot make puzzles, or nothing.
std::string OptionProblem(const GenerateOptions& o, const Flags& required, const Flags& rejected, int clues) {
    if (o.count < 1) return "--count must be at least 1";
    if (!LevelLine::ValidBoxShape(o.boxRows, o.boxCols))
        return "--box " + std::to_string(o.boxRows) + "x" + std::to_string(o.boxCols) + ": need " +
               LevelLine::DescribeShapeLimits();
    // The box shape has passed its check by now, so these products are within the limits. A 3x3
    // box gives side 9 and 81 cells, so --clues may be 17 to 81; a 2x3 box gives side 6 and 36
    // cells, so 1 to 36.
    const int side = o.boxRows * o.boxCols, cells = side * side;
    const int fewest = side == 9 ? MIN_CLUES_9X9 : 1;
    if (o.clues && (*o.clues < fewest || *o.clues > cells))
        return "--clues " + std::to_string(*o.clues) + ": a " + std::to_string(side) + "x" +
               std::to_string(side) + " puzzle keeps " + std::to_string(fewest) + " to " +
               std::to_string(cells) + " clues";
    // A difficulty brings its own target, so --force is accepted with it even without --clues.
    if (o.force && clues == 0) return "--force needs a clue target (--clues or --difficulty)";
    for (int s = 0; s < GraderStrategy::COUNT; ++s)
        if (required[s] && rejected[s])
            return "strategy '" + std::string(GraderStrategy::Name(s)) + "' is both required and rejected";
    if (o.firstNumber < 1) return "--first must be at least 1 (level files are named 1, 2, 3, ...)";
    if (o.threads < 0) return "--threads must be 0 (every core) or more";
    if (o.restartTimeout < 0) return "--restart-timeout must be 0 (no limit) or more";
    if (o.maxAttempts < 1) return "--max-attempts must be at least 1";
    return {};
}

// Lines of puzzles made in any order, written in order as soon as they can be. A worker
// starts a puzzle only while it is at most `window` ahead of the next to write, so memory
// does not grow with the count.
class OrderedWriter {
public:
    OrderedWriter(std::ostream& stream, int aheadLimit) : out(stream), window(aheadLimit) {}
    // False when the run stopped while waiting.
    bool WaitForTurn(int index, const std::atomic<bool>& stopped) {
        std::unique_lock lock(mutex);
        // With 2 threads the window is 8: puzzle 8 waits while puzzle 0 is still unwritten, since
        // 8 < 0 + 8 is false, and may start once `nextToWrite` is 1. The next puzzle to write is
        // always inside the window, so its worker never waits for the others.
        turn.wait(lock, [&] { return index < nextToWrite + window || stopped; });
        // The stop flag wins even when the turn has come, so that no new puzzle is started after a
        // failure.
        return !stopped;
    }
    // Each index must be put once, even with an empty line. A missing index would hold back all
    // the lines after it and, in time, the workers waiting for the window to move.
    void Put(int index, std::string line) {
        std::lock_guard lock(mutex);
        pending.emplace(index, std::move(line));
        // Writes the run of finished lines that starts at `nextToWrite`. If 1 and 2 are pending
        // when 0 arrives, all three go out now; if 0 and 2 are there, 2 stays until 1 comes.
        for (auto it = pending.find(nextToWrite); it != pending.end(); it = pending.find(nextToWrite)) {
            // An empty line stands for a puzzle that went to its own file: nothing is printed, but
            // its turn still passes.
            if (!it->second.empty()) out << it->second << "\n" << std::flush;
            pending.erase(it);
            ++nextToWrite;
        }
        // Several workers may be waiting for different indexes, and the window may have moved by
        // more than one, so all of them must look again.
        turn.notify_all();
    }
    // After a stop: taking the lock first keeps a worker from missing the wake-up between
    // its last look at the stop flag and its wait.
    void WakeAll() {
        { std::lock_guard lock(mutex); }
        turn.notify_all();
    }

private:
    std::ostream& out;
    const int window;
    // Guards `pending`, `nextToWrite` and the writes to `out`.
    std::mutex mutex;
    std::condition_variable turn;
    // Finished lines by puzzle index, kept until the lines before them are written.
    std::map<int, std::string> pending;
    int nextToWrite = 0;
};

}  // namespace

// Bad options end with 2 before a thread starts. After that the first failure stops the run with
// 1, and the lines already written stay written.
int LevelCommands::Generate(const GenerateOptions& o, std::ostream& out, std::ostream& err) {
    Flags required{}, rejected{};
    // A difficulty is a rung of the ladder; strategy lists ask the grader instead.
    const bool byFlags = !o.require.empty() || !o.reject.empty();
    // With --require or --reject the tier is -1 even if a difficulty was given; the difficulty
    // then still supplies the clue target below.
    const int ladderTier = o.difficulty && !byFlags ? *o.difficulty : -1;
    int clues = 0;  // no difficulty, no --clues: thin as far as uniqueness allows
    if (o.difficulty) clues = Difficulty::Get(*o.difficulty).desiredNumClues;
    // Comes after the difficulty, so that an explicit --clues overrides the preset's number.
    if (o.clues) clues = *o.clues;
    // The names must become flags first, because OptionProblem compares the two lists to find a
    // strategy that is both required and rejected.
    if (!ParseStrategies(o.require, required, err) || !ParseStrategies(o.reject, rejected, err)) return 2;
    if (const std::string problem = OptionProblem(o, required, rejected, clues); !problem.empty()) {
        err << "error: " << problem << "\n";
        return 2;
    }
    if (!o.outDir.empty()) {
        std::error_code ec;
        // The error code form reports a failure without throwing, and a folder that already exists
        // is not an error.
        std::filesystem::create_directories(o.outDir, ec);
        if (ec) {
            err << "error: " << o.outDir << ": " << ec.message() << "\n";
            return 2;
        }
    }
    long long base = o.seed;
    // Zero or a negative seed asks for a random base. The remainder plus one lies between 1 and
    // 1000000000, so the base is positive.
    if (base <= 0) base = std::random_device{}() % 1000000000 + 1;
    // Each puzzle's seed is cast to int below, so the range is tested here in the wider type. A
    // base of 2147483640 passes with a count of 7, and is refused with 8.
    if (base + o.count > 2147483647LL) {
        err << "error: seed " << base << " plus the count does not fit the generator's seed\n";
        return 2;
    }
    // More threads than puzzles would have nothing to do. hardware_concurrency may return 0 when
    // the number of cores is unknown, and the outer max turns that into one thread.
    const int threads = std::max(
        1,
        std::min(o.count, o.threads > 0 ? o.threads : static_cast<int>(std::thread::hardware_concurrency())));

    // The next index to hand out. Taking it with an atomic increment gives each index to one
    // worker without a lock.
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<bool> stopped{false};
    // Guards `firstError`, the progress bar and the writes of the workers to `err`.
    std::mutex errLock;
    std::string firstError;
    ProgressBar bar(err, o.count, o.progress);
    // Four puzzles a thread leaves the other workers something to do while one slow puzzle holds
    // up the output.
    OrderedWriter writer(out, 4 * threads);
    // Keeps the first message and drops later ones, as other workers may fail before they see the
    // stop. The flag must be set before WakeAll, or a woken worker would find nothing changed and
    // wait again. The writer's mutex is taken here while `errLock` is held, so no code may take
    // the two in the opposite order.
    auto fail = [&](const std::string& message) {
        std::lock_guard lock(errLock);
        if (firstError.empty()) firstError = message;
        stopped = true;
        writer.WakeAll();
    };

    auto worker = [&] {
        // The stop flag is read between puzzles; a job that is already running goes on to its end.
        for (int i = next++; i < o.count && !stopped; i = next++) {
            // An index given up here is never put, which does not matter because the run has
            // already failed.
            if (!writer.WaitForTurn(i, stopped)) return;
            SudokuCreatorAction job;
            job.BoxRows = o.boxRows;
            job.BoxCols = o.boxCols;
            job.DesiredNumClues = clues;
            job.ForceNumClues = o.force;
            job.RequiredStrategies.assign(required.begin(), required.end());
            job.RejectedStrategies.assign(rejected.begin(), rejected.end());
            job.LadderTier = ladderTier;
            // The seed follows from the index and not from the thread, so puzzle i gets the same
            // seed however many workers there are.
            job.Seed = static_cast<int>(base + i);
            job.RestartTimeout = o.restartTimeout;
            job.MaxAttempts = o.maxAttempts;
            job.MaxFillTimeouts = o.restartTimeout > 0 ? MAX_FILL_TIMEOUTS : 0;
            if (o.verbose)
                job.Logger = [&](const std::string& line) {
                    std::lock_guard lock(errLock);
                    err << line << "\n";
                };
            job.Run();
            if (!job.Error.empty()) {
                // Keeps the first line of the error. Without a line break, find returns npos and
                // substr takes the whole text.
                std::string why = job.Error.substr(0, job.Error.find('\n'));
                if (o.force) why += " (--force: exactly " + std::to_string(clues) + " clues)";
                fail("puzzle " + std::to_string(i + 1) + ": " + why);
                return;
            }
            const auto& board = job.ActionBoard();
            std::vector<int> solution, puzzle;
            // The board keeps rows, while the text forms want one list, row by row: the cell at
            // row r and column c lands at r * side + c.
            for (const auto& row : board.solvedState) solution.insert(solution.end(), row.begin(), row.end());
            for (const auto& row : board.unSolvedState) puzzle.insert(puzzle.end(), row.begin(), row.end());
            std::string line;
            if (o.outDir.empty()) {
                line = LevelFormat::ToGridLine(puzzle, o.boxRows, o.boxCols);
            } else {
                // Files are numbered from --first by index, so with --first 101 the puzzle at
                // index 2 becomes file 103, whatever order the workers finish in. No two workers
                // share a file, so the write needs no lock.
                const auto path = std::filesystem::path(o.outDir) / std::to_string(o.firstNumber + i);
                std::ofstream file(path, std::ios::binary | std::ios::trunc);
                // The level line stores the job's own seed, base + i, in front of the board.
                file << LevelFormat::ToLevelLine(job.Seed, o.boxRows, o.boxCols, solution, puzzle) << "\n";
                if (!file) {
                    fail(path.string() + ": cannot be written");
                    return;
                }
            }
            // Runs in file mode too, with an empty line, to move the window on.
            writer.Put(i, std::move(line));
            ++done;
            std::lock_guard lock(errLock);
            // The counter is read under the lock, so the bar never gets a smaller number than
            // before, even when two workers finish together.
            bar.Update(done);
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(worker);
    // The workers use this function's locals by reference, so they must all end before it returns.
    // After the joins `firstError` can be read without the lock.
    for (auto& t : pool) t.join();
    if (!firstError.empty()) {
        // The line break in front keeps the message off the progress bar's line.
        err << "\nerror: " << firstError << "\n";
        return 1;
    }
    bar.Finish();
    return 0;
}

int LevelCommands::Solve(const std::vector<std::string>& paths, std::istream& in, std::ostream& out,
                         std::ostream& err) {
    // One answer line for each puzzle line, in order and at once: a bad line answers with
    // its error, so the answers stay beside their questions.
    int errors = 0;
    const auto report = ErrorReporter(err, errors);
    // A bad line is written twice: to standard error, where it is counted, and to the output,
    // where it takes the place of the answer.
    const auto onError = [&](const std::string& message) {
        report(message);
        out << "error: " << message << "\n" << std::flush;
    };
    PuzzleSolver solver;
    PuzzleInput::ForEach(
        paths, in,
        [&](const LevelPuzzle& puzzle) {
            const auto result = solver.Solve(puzzle);
            switch (result.outcome) {
                case PuzzleSolver::Outcome::Unique:
                    out << LevelFormat::ToGridLine(result.solution, puzzle.boxRows, puzzle.boxCols) << "\n";
                    break;
                // A puzzle with no solution or with several has been answered, so neither raises
                // the error count, and the exit code can still be 0.
                case PuzzleSolver::Outcome::NoSolution:
                    out << "no solution\n";
                    break;
                case PuzzleSolver::Outcome::Multiple:
                    out << "multiple solutions\n";
                    break;
            }
            out << std::flush;
        },
        onError);
    return errors == 0 ? 0 : 1;
}

int LevelCommands::Grade(const std::vector<std::string>& paths, std::istream& in, std::ostream& out,
                         std::ostream& err) {
    int errors = 0;
    const auto onError = ErrorReporter(err, errors);
    PuzzleSolver solver;
    PuzzleInput::ForEach(
        paths, in,
        [&](const LevelPuzzle& puzzle) {
            const auto solution = UniqueSolution(solver, puzzle, "graded", onError);
            // UniqueSolution has already reported the reason, so the puzzle is just skipped and
            // the next one is read.
            if (!solution) return;
            const auto all = solver.Grade(puzzle, *solution, {}, {});
            // The two ratings are independent: the ladder works from the clues alone, while the
            // grader above is also given the solution.
            const auto rating = LadderRater::Rate(puzzle.boxRows, puzzle.boxCols, puzzle.clues);
            out << puzzle.source << " clues=" << puzzle.ClueCount() << " " << LadderText(rating) << " "
                << SummaryText(all.summary) << "\n";
        },
        onError);
    return errors == 0 ? 0 : 1;
}

namespace {

// The position's numbers over the puzzle's clues, or nothing when the position does not
// read as a grid of the puzzle's shape.
std::optional<std::vector<int>> PositionNumbers(const LevelPuzzle& puzzle, const std::string& position,
                                                const std::function<void(const std::string&)>& onError) {
    // Without --position the start is the puzzle itself.
    if (position.empty()) return puzzle.clues;
    std::optional<std::vector<int>> numbers;
    std::istringstream text(position);
    PuzzleInput::ReadText(
        text, "--position",
        [&](const LevelPuzzle& read) {
            // A grid of another shape is passed over, which leaves `numbers` empty for the test
            // below. A later grid of the right shape replaces an earlier one.
            if (read.boxRows == puzzle.boxRows && read.boxCols == puzzle.boxCols) numbers = read.clues;
        },
        onError, false);
    if (!numbers) {
        onError(puzzle.source + ": --position is not a grid of this puzzle's shape");
        return std::nullopt;
    }
    // The clues win over the position: where the clue is 4 and the position says 6, the cell
    // becomes 4. A wrong number can then stand just in a cell the player fills. Both lists have
    // the same length because the shapes match.
    for (std::size_t cell = 0; cell < numbers->size(); ++cell)
        if (puzzle.clues[cell] >= 0) (*numbers)[cell] = puzzle.clues[cell];
    return numbers;
}

// Takes the numbers by value because it clears the wrong ones as it goes.
void ExplainSteps(const LevelPuzzle& puzzle, std::vector<int> numbers, const std::vector<int>& solution,
                  std::ostream& out) {
    using SudokuBoardCreator::ExplainedStep;
    using SudokuBoardCreator::StepFinder;
    const int n = puzzle.Size();
    // One empty mask a cell: the position carries placed numbers but no pencil notes.
    const std::vector<SudokuBoardCreator::CandidateGrid::Mask> noNotes(numbers.size(), 0);
    int steps = 0;
    // Wrong numbers first, each cleared as a player would before going on.
    for (auto step = StepFinder::NextOnBoard(puzzle.boxRows, puzzle.boxCols, numbers, noNotes, solution);
         step && step->kind == ExplainedStep::Kind::WrongDigit;
         step = StepFinder::NextOnBoard(puzzle.boxRows, puzzle.boxCols, numbers, noNotes, solution)) {
        out << ++steps << " " << StepLine::Format(*step, n) << "\n";
        numbers[step->cell] = -1;
    }
    // Must come after the loop, since candidates worked out beside a wrong number would be wrong
    // as well.
    auto grid = StepFinder::BoardCandidates(puzzle.boxRows, puzzle.boxCols, numbers, noNotes, solution);
    // Apply changes the grid, and the next search depends on that. The loop ends when no step is
    // found, either because the grid is solved or because the finder knows no way on; Solved tells
    // the two apart.
    while (const auto step = StepFinder::Next(grid)) {
        out << ++steps << " " << StepLine::Format(*step, n) << "\n";
        StepFinder::Apply(*step, grid);
    }
    // The count includes the cleared numbers: 2 wrong ones and 40 further steps give "solved in 42
    // steps".
    out << puzzle.source << (grid.Solved() ? ": solved in " : ": stuck after ") << steps << " steps\n"
        << std::flush;
}

}  // namespace

int LevelCommands::Explain(const std::vector<std::string>& paths, const ExplainOptions& options, std::istream& in,
                           std::ostream& out, std::ostream& err) {
    int errors = 0;
    const auto onError = ErrorReporter(err, errors);
    PuzzleSolver solver;
    PuzzleInput::ForEach(
        paths, in,
        [&](const LevelPuzzle& puzzle) {
            // A level line brings its own solution, which is used as given. A grid line has none,
            // so it is solved first and must have exactly one.
            const auto solution = puzzle.solution.empty()
                                      ? UniqueSolution(solver, puzzle, "explained", onError)
                                      : std::optional<std::vector<int>>(puzzle.solution);
            if (!solution) return;
            if (const auto numbers = PositionNumbers(puzzle, options.position, onError))
                ExplainSteps(puzzle, *numbers, *solution, out);
        },
        onError);
    return errors == 0 ? 0 : 1;
}

int LevelCommands::Check(const std::vector<std::string>& paths, const CheckOptions& options, std::istream& in,
                         std::ostream& out, std::ostream& err) {
    int errors = 0;
    const auto onError = ErrorReporter(err, errors);
    PuzzleSolver solver;
    long long checked = 0;
    // The tests run from the stored grid to the clues and then to the rating, and each failure
    // returns at once, so a file gets at most one error from here.
    const auto checkOne = [&](const LevelPuzzle& puzzle) {
        ++checked;
        if (const std::string problem = GridProblem(puzzle); !problem.empty()) {
            onError(puzzle.source + ": " + problem);
            return;
        }
        const auto result = solver.Solve(puzzle);
        if (result.outcome == PuzzleSolver::Outcome::Multiple) {
            onError(puzzle.source + ": the clues allow more than one solution");
            return;
        }
        // A unique solution is not enough: it must also equal the stored one, cell for cell.
        if (result.outcome == PuzzleSolver::Outcome::NoSolution || result.solution != puzzle.solution) {
            onError(puzzle.source + ": the clues do not lead to the file's solution");
            return;
        }
        if (options.difficulty) {
            const Difficulty& d = Difficulty::Get(*options.difficulty);
            // Reached just by puzzles that passed the other tests. The rung must match exactly, so
            // a puzzle that is too easy fails like one that is too hard.
            const int tier = LadderRater::Rate(puzzle.boxRows, puzzle.boxCols, puzzle.clues).tier;
            if (tier != d.index)
                onError(puzzle.source + ": rates as " + std::string(Difficulty::Get(tier).name) + ", not " +
                        std::string(d.name));
        }
    };
    PuzzleInput::ForEach(paths, in, checkOne, onError, true);
    // `checked` counts the puzzles that could be read, while `errors` also includes the input
    // problems that ForEach reports, so errors can exceed files.
    out << "checked " << checked << " level files, " << errors << " errors\n";
    return errors == 0 ? 0 : 1;
}

}  // namespace LevelTool
