// What the preference store costs a frame: N writes then EndFrame on the
// SQLite backend (one transaction per frame, no fsync), and Flush (commit and
// checkpoint with fsync) as on pause and quit. The memory store is the floor.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../BenchFolder.h"
#include "engine/core/Logger.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("Normal_level_key_" + std::to_string(i));
    return keys;
}

// One frame's worth of values that differ from the last frame's.
void WriteFrame(engine::IPreferenceStore& store, const std::vector<std::string>& keys, int frame) {
    for (std::size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], frame + static_cast<int>(i));
}

// A frame writes `writes` values that change every frame, then ends.
void BM_SqliteWritesPerFrame(benchmark::State& state) {
    const int writes = static_cast<int>(state.range(0));
    BenchFolder folder("sudoku-prefbench");
    engine::SqlitePreferenceStore store(folder.path / "preferences.db");
    const auto keys = Keys(writes);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        WriteFrame(store, keys, frame);
        store.EndFrame();
    }
    state.SetItemsProcessed(state.iterations() * writes);
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SqliteWritesPerFrame)->Arg(1)->Arg(10)->Arg(100);

// The level record of a game in progress (a few kilobytes of JSON) every frame.
void BM_SqliteRecordTextPerFrame(benchmark::State& state) {
    BenchFolder folder("sudoku-prefbench");
    engine::SqlitePreferenceStore store(folder.path / "preferences.db");
    std::string record(static_cast<std::size_t>(state.range(0)), 'x');
    int frame = 0;
    for (auto _ : state) {
        record[0] = static_cast<char>('a' + (++frame % 26));
        store.SetString("Normal_level_data_resume", record);
        store.EndFrame();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SqliteRecordTextPerFrame)->Arg(4096);

// A frame where nothing changed: EndFrame must cost next to nothing.
void BM_SqliteIdleFrame(benchmark::State& state) {
    BenchFolder folder("sudoku-prefbench");
    engine::SqlitePreferenceStore store(folder.path / "preferences.db");
    store.SetInt("level", 1);
    store.EndFrame();
    for (auto _ : state) {
        store.SetInt("level", 1);  // the same value: no write
        store.EndFrame();
    }
}
BENCHMARK(BM_SqliteIdleFrame);

// Pause or quit: a few writes, then Flush (commit, checkpoint, fsync).
void BM_SqliteFlush(benchmark::State& state) {
    const int writes = static_cast<int>(state.range(0));
    BenchFolder folder("sudoku-prefbench");
    engine::SqlitePreferenceStore store(folder.path / "preferences.db");
    const auto keys = Keys(writes);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        WriteFrame(store, keys, frame);
        store.Flush();
    }
}
BENCHMARK(BM_SqliteFlush)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

// Reads come from the cache.
void BM_SqliteRead(benchmark::State& state) {
    BenchFolder folder("sudoku-prefbench");
    engine::SqlitePreferenceStore store(folder.path / "preferences.db");
    const auto keys = Keys(100);
    for (std::size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i));
    store.Flush();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(keys[i++ % keys.size()], 0));
}
BENCHMARK(BM_SqliteRead);

// Opening a store of 1000 values: start-up cost of the game.
void BM_SqliteOpen(benchmark::State& state) {
    BenchFolder folder("sudoku-prefbench");
    const fs::path path = folder.path / "preferences.db";
    {
        engine::SqlitePreferenceStore store(path);
        for (const auto& key : Keys(1000)) store.SetString(key, "value of a typical setting");
    }
    for (auto _ : state) {
        engine::SqlitePreferenceStore store(path);
        benchmark::DoNotOptimize(store.HasKey("Normal_level_key_0"));
    }
}
BENCHMARK(BM_SqliteOpen)->Unit(benchmark::kMicrosecond);

void BM_MemoryWritesPerFrame(benchmark::State& state) {
    const int writes = static_cast<int>(state.range(0));
    engine::MemoryPreferenceStore store;
    const auto keys = Keys(writes);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        WriteFrame(store, keys, frame);
        store.EndFrame();
    }
    state.SetItemsProcessed(state.iterations() * writes);
}
BENCHMARK(BM_MemoryWritesPerFrame)->Arg(1)->Arg(10)->Arg(100);

}  // namespace

// bench_engine's one main (the folder target links benchmark without its main).
BENCHMARK_MAIN();
