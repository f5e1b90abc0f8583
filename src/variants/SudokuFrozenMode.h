#pragma once
// Frozen Sudoku: some cells to solve start under ice of one to three layers and cannot be
// selected; each correct number sends waves along its row and column, and each wave over
// a frozen cell melts a layer. The ice is drawn so the game can always be finished (see
// FrozenIceRules), saved with the game, and set back to how it started on a replay.
#include <vector>

#include "engine/core/SceneObject.h"
#include "util/RandomIntValue.h"
#include "variants/CellFrozen.h"
#include "variants/CellOutputFrozenMode.h"
#include "variants/CellViewTable.h"
#include "variants/SudokuGameMode.h"

class SudokuLevelData;

class SudokuFrozenMode : public SudokuGameMode {
public:
    RandomIntValue cellsFrozenNumberOnGameRnd{10, 17, 0};
    RandomIntValue frozenStateRnd{1, 4, 0};
    int cellsFronzenNumber = 0;
    std::vector<CellFrozen> cellsFrozenData;
    std::vector<CellFrozen> cellsFrozenOriginData;
    // The ice view over each cell.
    CellViewTable<CellOutputFrozenMode> gridCellFrozen;

    SudokuFrozenMode() { sudokuModeName = SudokuModeName::Frozen; }

    static SudokuGameMode& Build(engine::SceneObject& parent, SudokuGameModeFactory& registry);

    CellsConditionCanPlayAnimation& GetCellsConditionCanPlayAnimation() override;
    void SetGridCells(const GridCells& cells) override;
    void SaveData() override;
    void FinishGame(bool winGame) override;
    void Reset() override;
    bool LoadData(const SudokuLevelData& record);
    void RegisterCellsFrozen(const SudokuLevelData& record);

    void Update(float deltaTime) override;

private:
    void CreateCellsFrozenPool();
    void MeltLayer(int index);
    void ThawStranded();
    int SolvedCount() const;
    void HideViews();

    int solvedSeen = -1;
};
