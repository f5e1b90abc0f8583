#pragma once
// Killer Sudoku: the board cut into cages, each framed and showing the sum of its digits,
// no digit twice in a cage. The cages of a new game are cut on its solution before the
// explore mode thins its clues against them; a game taken up again gets its own cages
// back, their sums made again from the record; a replay keeps them.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "generator/GeneratorSubMatrixSO.h"
#include "generator/KillerSolver.h"
#include "generator/RandomSource.h"
#include "util/SceneEventData.h"
#include "variants/CellOutputKillerMode.h"
#include "variants/CellViewTable.h"
#include "variants/CellsKiller.h"
#include "variants/SudokuGameMode.h"

class SudokuLevelData;

class SudokuKillerMode : public SudokuGameMode {
public:
    static constexpr int AMOUNT_POOL_CELL = 81;

    GeneratorSubMatrix::GeneratorSubMatrixSO generatorSubMatrices;
    std::vector<CellsKiller> cellsKillerContainer;
    std::map<std::pair<int, int>, int> cellKillerGroupId;
    // The cage view over each cell.
    CellViewTable<CellOutputKillerMode> gridCellKiller;
    SceneEventData onStartPlayKillerMode;

    SudokuKillerMode() { sudokuModeName = SudokuModeName::Killer; }

    static SudokuGameMode& Build(engine::SceneObject& parent, SudokuGameModeFactory& registry);

    // Cuts the cages of a new game on its solution; the next SetGridCells shows them. The
    // cages with their sums, for the thinning of the clues.
    std::vector<SudokuBoardCreator::KillerCage> PrepareCages(const SudokuLevelData& record);
    // The cages of the game in play with their sums, for thinning a replay's clues again.
    std::vector<SudokuBoardCreator::KillerCage> CagesWithSums(int side) const;

    void SetGridCells(const GridCells& cells) override;
    std::unique_ptr<CellsAroundCellSelected> RegisterCellsAroundCellSelected() override;
    void SaveData() override;
    void FinishGame(bool winGame) override;
    void Reset() override;
    // The stored cages of the game in play; false when there are none that fit it.
    bool LoadData(const SudokuLevelData& record);

    void Awake() override;

private:
    void RegisterCellsKiller(const std::vector<GeneratorSubMatrix::Cage>& cages, const SudokuLevelData& record);
    void IndexCages();
    void UseCagesAsUnits(SudokuLevelData& record) const;
    void CreateCellKillerPool();
    void HideViews();

    SudokuBoardCreator::RandomSource random;
    bool cagesPrepared = false;
    bool finished = false;
};
