// What one move costs the game up to its save: the record applies the move,
// writes itself as JSON under the resume key, and the SQLite store commits the
// frame. The same without the store's commit, and the JSON alone, show where
// the time goes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../BenchFolder.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "puzzle/SudokuLevelData.h"

namespace {

constexpr const char* RESUME_KEY = "Normal_level_data_resume";

// A 9 x 9 level line of a valid grid with the main diagonal given.
std::string LevelLine() {
    std::string line = "7,3,3";
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            line += std::string(",") + (r == c ? "t" : "") + std::to_string((r * 3 + r / 3 + c) % 9);
    return line;
}

// A board half played, with notes and an undo stack, as a real save holds.
SudokuLevelData HalfPlayedRecord() {
    SudokuLevelData record(LevelLine());
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            if (r == c) continue;
            if ((r + c) % 2 == 0)
                record.Apply(Move::Place(r, c, record.GetCorrectNumber(r, c)));
            else
                record.Apply(Move::Note(r, c, record.GetCorrectNumber(r, c) % 9 + 1));
        }
    return record;
}

// A note, then its undo: moves that always change the record and keep its undo stack as long.
Move NextMove(int iteration) {
    return iteration % 2 == 0 ? Move::Note(0, 1, 1) : Move::Undo();
}

void BM_MoveAndItsSave(benchmark::State& state) {
    BenchFolder folder("sudoku-movebench");
    engine::SqlitePreferenceStore store(folder.path / "preferences.db");
    SudokuLevelData record = HalfPlayedRecord();
    int iteration = 0;
    for (auto _ : state) {
        record.Apply(NextMove(iteration++));
        store.SetString(RESUME_KEY, record.ToJson());
        store.EndFrame();
    }
    state.counters["bytes"] = static_cast<double>(record.ToJson().size());
}
BENCHMARK(BM_MoveAndItsSave)->Unit(benchmark::kMicrosecond);

void BM_MoveAndItsJson(benchmark::State& state) {
    SudokuLevelData record = HalfPlayedRecord();
    int iteration = 0;
    for (auto _ : state) {
        record.Apply(NextMove(iteration++));
        benchmark::DoNotOptimize(record.ToJson());
    }
}
BENCHMARK(BM_MoveAndItsJson)->Unit(benchmark::kMicrosecond);

void BM_MoveAlone(benchmark::State& state) {
    SudokuLevelData record = HalfPlayedRecord();
    int iteration = 0;
    for (auto _ : state) benchmark::DoNotOptimize(record.Apply(NextMove(iteration++)));
}
BENCHMARK(BM_MoveAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
