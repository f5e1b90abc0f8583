// The killer generator's figures: uniqueness checks per second as the explore thinning asks
// them, and thinning one whole killer game. The puzzles are the shipped Hard catalogue.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "generator/GeneratorSubMatrixSO.h"
#include "generator/KillerClueThinning.h"
#include "generator/KillerSolver.h"

using namespace SudokuBoardCreator;

namespace {

std::string ReadAsset(const std::string& relative) {
    std::ifstream in(std::string(SUDOKU_SOURCE_DIR) + "/assets/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct KillerGame {
    std::array<std::int8_t, 81> solution{};
    std::array<bool, 81> clues{};
    std::vector<KillerCage> cages;
};

std::vector<GeneratorSubMatrix::TetrominoDataSO> Shapes() {
    std::vector<GeneratorSubMatrix::TetrominoDataSO> shapes;
    for (const char* file : {"Killer/tetrominoes.txt", "Killer/small_shapes.txt"})
        for (auto& shape : GeneratorSubMatrix::TetrominoDataSO::ParseShapes(ReadAsset(file), file, nullptr))
            shapes.push_back(std::move(shape));
    return shapes;
}

// Hard levels 1..count with cages cut on their solutions.
const std::vector<KillerGame>& Games(int count) {
    static std::vector<KillerGame> games;
    if (static_cast<int>(games.size()) >= count) return games;
    GeneratorSubMatrix::GeneratorSubMatrixSO cutter;
    cutter.tetrominoDatas = Shapes();
    RandomSource random(1);
    for (int n = static_cast<int>(games.size()) + 1; n <= count; ++n) {
        KillerGame game;
        std::istringstream items(ReadAsset("Levels/Hard/" + std::to_string(n)));
        std::string item;
        for (int i = -3; std::getline(items, item, ','); ++i) {
            if (i < 0 || i >= 81) continue;
            game.clues[i] = item.front() == 't';
            game.solution[i] = static_cast<std::int8_t>(std::stoi(item.substr(game.clues[i] ? 1 : 0)) + 1);
        }
        const std::vector<int> solution(game.solution.begin(), game.solution.end());
        game.cages = KillerSolver::CagesWithSums(cutter.CreateWithoutRepeats(9, solution, random), game.solution);
        games.push_back(std::move(game));
    }
    return games;
}

// One check per clue of each level, each on the level's clues less that one: the question
// the thinning asks after a removal.
void BM_KillerUniquenessCheck(benchmark::State& state) {
    const auto& games = Games(50);
    std::int64_t checks = 0;
    for (auto _ : state) {
        for (const KillerGame& game : games) {
            std::array<std::int8_t, 81> digits{};
            for (int i = 0; i < 81; ++i) digits[i] = game.clues[i] ? game.solution[i] : 0;
            for (int i = 0; i < 81; ++i) {
                if (!digits[i]) continue;
                const std::int8_t digit = digits[i];
                digits[i] = 0;
                benchmark::DoNotOptimize(KillerSolver::OtherDigitPossible(digits, game.cages, i, digit));
                digits[i] = digit;
                ++checks;
            }
        }
    }
    state.counters["checks/s"] = benchmark::Counter(static_cast<double>(checks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KillerUniquenessCheck)->Unit(benchmark::kMillisecond);

// The explore mode's thinning of one killer game: from the level's clues to a 1.3rd less.
void BM_ThinOneKillerGame(benchmark::State& state) {
    const auto& games = Games(50);
    RandomSource random(7);
    std::size_t next = 0;
    for (auto _ : state) {
        const KillerGame& game = games[next++ % games.size()];
        const int clues = static_cast<int>(std::count(game.clues.begin(), game.clues.end(), true));
        benchmark::DoNotOptimize(KillerClueThinning::Thin(game.solution, game.clues, game.cages,
                                                          KillerClueThinning::KeptClues(clues, 1.3f), random));
    }
}
BENCHMARK(BM_ThinOneKillerGame)->Unit(benchmark::kMicrosecond);

// Cutting the cages of one game, repeats mended.
void BM_CutKillerCages(benchmark::State& state) {
    const auto& games = Games(50);
    GeneratorSubMatrix::GeneratorSubMatrixSO cutter;
    cutter.tetrominoDatas = Shapes();
    RandomSource random(3);
    std::size_t next = 0;
    for (auto _ : state) {
        const KillerGame& game = games[next++ % games.size()];
        const std::vector<int> solution(game.solution.begin(), game.solution.end());
        benchmark::DoNotOptimize(cutter.CreateWithoutRepeats(9, solution, random).size());
    }
}
BENCHMARK(BM_CutKillerCages)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
