// How long the game takes from start to its first drawn frame, and what one
// frame of the idle start screen costs, both headless (the software renderer
// of the offscreen surface, so figures compare between machines of a kind).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/GameApp.h"
#include "engine/platform/IBackend.h"
#include "play/GameModeName.h"
#include "play/PlaySceneBuilder.h"

namespace {

class TempDataFolder {
public:
    TempDataFolder()
        : path(std::filesystem::temp_directory_path() / ("sudoku-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~TempDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string String() const { return path.string(); }

private:
    std::filesystem::path path;
};

app::GameOptions HeadlessOptions(const TempDataFolder& folder) {
    app::GameOptions options;
    options.headless = true;
    options.dataDir = folder.String();
    options.seed = 1;
    return options;
}

void BM_StartToFirstDrawnFrame(benchmark::State& state) {
    TempDataFolder folder;
    for (auto _ : state) {
        app::GameApp game(HeadlessOptions(folder));
        if (!game.Start()) {
            state.SkipWithError("the game did not start");
            return;
        }
        while (game.Backend().FramesDrawn() == 0) game.RunFrame();
        state.PauseTiming();
        game.Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

void BM_IdleMenuFrame(benchmark::State& state) {
    TempDataFolder folder;
    app::GameApp game(HeadlessOptions(folder));
    if (!game.Start()) {
        state.SkipWithError("the game did not start");
        return;
    }
    // Let the start screen finish fading in, so only idle frames are timed.
    for (int i = 0; i < 120; ++i) game.RunFrame();
    const auto drawnBefore = game.Backend().FramesDrawn();
    for (auto _ : state) game.RunFrame();
    state.counters["redrawn"] =
        benchmark::Counter(static_cast<double>(game.Backend().FramesDrawn() - drawnBefore) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IdleMenuFrame)->Unit(benchmark::kMicrosecond);

// Frames of the game screen while its board animates: each new game plays the
// entry animation of every cell, and the timed frames run through it.
void BM_GameScreenFrameDuringAnimations(benchmark::State& state) {
    TempDataFolder folder;
    app::GameApp game(HeadlessOptions(folder));
    if (!game.Start()) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (int i = 0; i < 60; ++i) game.RunFrame();
    constexpr int FRAMES_PER_GAME = 90;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % FRAMES_PER_GAME == 0) {
            state.PauseTiming();
            if (!PlaySceneBuilder::RequestGame(GameModeName::Normal, 0)) {
                state.SkipWithError("no play mode took the request");
                return;
            }
            state.ResumeTiming();
        }
        game.RunFrame();
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameScreenFrameDuringAnimations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
