// Solving, uniqueness proofs, whole generation per difficulty and grading. The puzzle sets
// are read at run time from SUDOKU_BENCH_DATA, else from ../shared/bench-data beside the
// repository; they are never part of it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "generator/Difficulty.h"
#include "generator/SudokuCreatorAction.h"

using SudokuBoardCreator::Difficulty;
using SudokuBoardCreator::SudokuCreatorAction;
using Result = SudokuCreatorAction::SolveBoardResult;

namespace {

using Grid = std::vector<int>;

std::filesystem::path DataFolder() {
    if (const char* env = std::getenv("SUDOKU_BENCH_DATA")) return env;
    return std::filesystem::path(SUDOKU_SOURCE_DIR) / ".." / "shared" / "bench-data";
}

// Reads a puzzle file on first use and answers later calls from the cache. A file that cannot be
// opened yields an empty set, which is cached as well. The reference points into a vector that
// grows with each new file, so use it only until the next call with another name.
const std::vector<Grid>& Set(const std::string& file) {
    static std::vector<std::pair<std::string, std::vector<Grid>>> cache;
    for (auto& [name, grids] : cache)
        if (name == file) return grids;
    std::vector<Grid> grids;
    std::ifstream in(DataFolder() / file);
    std::string line;
    while (std::getline(in, line)) {
        // Shorter lines are skipped, and characters past the 81st are ignored.
        if (line.size() < 81) continue;
        // Digits are held from 0 and -1 marks an empty cell: '1' becomes 0, '9' becomes 8, and '0'
        // or '.' stays -1.
        Grid g(81, -1);
        for (int i = 0; i < 81; ++i)
            if (line[i] >= '1' && line[i] <= '9') g[i] = line[i] - '1';
        grids.push_back(std::move(g));
    }
    cache.emplace_back(file, std::move(grids));
    return cache.back().second;
}

// Init comes first so that one job can take puzzle after puzzle; then only the givens are set, the
// -1 cells being passed over.
void Load(SudokuCreatorAction& job, const Grid& g) {
    job.Init();
    for (int i = 0; i < 81; ++i)
        if (g[i] >= 0) job.ActionBoard().SetNumberAt(i, g[i]);
}

// Proving uniqueness (the thinning's question) or solving, over a whole standard set.
void PuzzleSet(benchmark::State& state, const std::string& file, bool solveOnly, bool fast) {
    const auto& grids = Set(file);
    if (grids.empty()) {
        state.SkipWithError(("no puzzles in " + (DataFolder() / file).string()).c_str());
        return;
    }
    SudokuCreatorAction job;
    // The seed and the choice of uniqueness test are set before Begin, and the job is then reused
    // for every puzzle.
    job.Seed = 1;
    job.UseFastUniquenessTest = fast;
    job.Begin();
    std::size_t i = 0, wrong = 0;
    for (auto _ : state) {
        Load(job, grids[i]);
        const Result r = job.SolveBoard(false, !solveOnly);
        // Any result but Success counts as wrong; the count is looked at after the loop, which
        // keeps the error call out of the timing.
        wrong += r != Result::Success;
        if (++i == grids.size()) i = 0;
    }
    if (wrong) state.SkipWithError("a puzzle of the set was not proved unique");
    state.counters["puzzles/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// Each pass runs a new job with the next seed, so the figures average over different puzzles. The
// seeds start from 1 on each call, so runs of equal length cover the same seeds.
void Generate(benchmark::State& state) {
    const Difficulty& d = Difficulty::Get(static_cast<int>(state.range(0)));
    int seed = 1;
    long long attempts = 0;
    for (auto _ : state) {
        SudokuCreatorAction job;
        d.ApplyTo(job);
        job.Seed = seed++;
        job.Run();
        attempts += job.Attempts();
    }
    state.SetLabel(std::string(d.name));
    state.counters["puzzles/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["attempts/puzzle"] = double(attempts) / double(state.iterations());
}

// Puzzles made with every strategy allowed and thinned as far as uniqueness allows, with
// their solutions.
const std::vector<std::pair<Grid, Grid>>& MadePuzzles() {
    // Built on the first call and shared by Grade and Verdict, which both ask for it ahead of
    // their timed loops.
    static const std::vector<std::pair<Grid, Grid>> made = [] {
        std::vector<std::pair<Grid, Grid>> out;
        for (int seed = 1; seed <= 200; ++seed) {
            SudokuCreatorAction job;
            job.Seed = seed;
            job.DesiredNumClues = 0;
            job.Run();
            Grid puzzle, solution;
            // The rows are joined into one list of 81 cells, the order Load expects.
            for (auto& row : job.ActionBoard().unSolvedState) puzzle.insert(puzzle.end(), row.begin(), row.end());
            for (auto& row : job.ActionBoard().solvedState)
                solution.insert(solution.end(), row.begin(), row.end());
            out.emplace_back(puzzle, solution);
        }
        return out;
    }();
    return made;
}

// Grading alone, on puzzles made beforehand.
void Grade(benchmark::State& state) {
    const auto& made = MadePuzzles();
    SudokuCreatorAction job;
    job.Seed = 1;
    job.Begin();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [puzzle, solution] = made[i];
        Load(job, puzzle);
        auto& board = job.ActionBoard();
        // Load sets only the givens, so the solution is written to the board separately, index 40
        // going to row 4, column 4. This and the loading are part of the time measured.
        board.solvedState.assign(9, std::vector<int>(9));
        for (int c = 0; c < 81; ++c) board.solvedState[c / 9][c % 9] = solution[c];
        benchmark::DoNotOptimize(job.Grade());
        if (++i == made.size()) i = 0;
    }
    state.counters["puzzles/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// The thinning's question, what the grade would say, asked with Hard's strategies of the
// strategy solver or of the grader run on a copy of the board.
void Verdict(benchmark::State& state, bool grader) {
    const auto& made = MadePuzzles();
    SudokuCreatorAction job;
    Difficulty::Get(3).ApplyTo(job);
    job.Seed = 1;
    job.Begin();
    // Taken once, after the difficulty has been applied and the job begun, and passed unchanged to
    // either method.
    const auto rejected = job.RejectedMask();
    std::size_t i = 0;
    for (auto _ : state) {
        // Loading is kept out of the time here, unlike in Grade, so that the figure covers the
        // verdict alone.
        state.PauseTiming();
        Load(job, made[i].first);
        state.ResumeTiming();
        benchmark::DoNotOptimize(grader ? job.Trial(rejected) : job.Judge(rejected));
        if (++i == made.size()) i = 0;
    }
    state.counters["puzzles/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

const char* const SEVENTEEN = "puzzles2_17_clue.txt";
const char* const MAGICTOUR = "puzzles3_magictour_top1465.txt";
const char* const FORUM = "puzzles6_forum_hardest_1106.txt";

}  // namespace

// The two flags are solveOnly and fast: false, true asks for a uniqueness proof with the fast
// test.
BENCHMARK_CAPTURE(PuzzleSet, Unique17Clue, SEVENTEEN, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PuzzleSet, UniqueMagictour, MAGICTOUR, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PuzzleSet, UniqueForumHardest, FORUM, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PuzzleSet, Solve17Clue, SEVENTEEN, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PuzzleSet, SolveMagictour, MAGICTOUR, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PuzzleSet, SolveForumHardest, FORUM, true, true)->Unit(benchmark::kMicrosecond);
// The candidate board's own search, naked singles only, for comparison.
BENCHMARK_CAPTURE(PuzzleSet, Unique17ClueCandidateSearch, SEVENTEEN, false, false)
    ->Unit(benchmark::kMicrosecond);
// DenseRange includes its upper end, hence COUNT - 1.
BENCHMARK(Generate)->DenseRange(0, Difficulty::COUNT - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(Grade)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Verdict, StrategySolver, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Verdict, GraderOnACopy, true)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
