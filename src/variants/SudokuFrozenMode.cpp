#include "variants/SudokuFrozenMode.h"

#include "board/ICell.h"
#include "engine/core/Logger.h"
#include "play/GameMode.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/SaveAndLoadData.h"
#include "util/RandomUtility.h"
#include "variants/CellOutputFrozenMode.h"
#include "variants/FrozenCellsConditionCanPlayAnimation.h"
#include "variants/FrozenIceData.h"
#include "variants/FrozenIceRules.h"

namespace {

std::vector<bool> CellsToSolve(const SudokuLevelData& record) {
    std::vector<bool> toSolve;
    for (int r = 0; r < record.gridSize; ++r)
        for (int c = 0; c < record.gridSize; ++c) toSolve.push_back(record.GetCellType(r, c) != CellType::Clue);
    return toSolve;
}

bool HoldsSolution(const SudokuLevelData& record, int x, int y) {
    return record.GetNumberToCellOutput(x, y) == record.GetCorrectNumber(x, y);
}

}  // namespace

SudokuGameMode& SudokuFrozenMode::Build(engine::SceneObject& parent, SudokuGameModeFactory& registry) {
    auto& variant = parent.AddChild("SudokuFrozenMode").AddComponent<SudokuFrozenMode>();
    variant.sudokuGameModeFactory = &registry;
    return variant;
}

CellsConditionCanPlayAnimation& SudokuFrozenMode::GetCellsConditionCanPlayAnimation() {
    if (!cellsConditionCanPlayAnimation)
        cellsConditionCanPlayAnimation = std::make_unique<FrozenCellsConditionCanPlayAnimation>();
    return *cellsConditionCanPlayAnimation;
}

void SudokuFrozenMode::SetGridCells(const GridCells& cells) {
    SudokuGameMode::SetGridCells(cells);
    if (!currentLevelData || !currentLevelData->GetValue()) return;
    const SudokuLevelData& record = currentLevelData->Current();
    const bool resumed = gameMode && gameMode->resumedGame;
    const bool replay = isReplayGame || (gameMode && gameMode->replayedGame);
    if (replay && !cellsFrozenOriginData.empty()) {
        cellsFrozenData = cellsFrozenOriginData;
    } else if (!(resumed && LoadData(record))) {
        cellsFronzenNumber = cellsFrozenNumberOnGameRnd.GetValueRnd();
        RegisterCellsFrozen(record);
    }
    isReplayGame = false;
    solvedSeen = SolvedCount();
    ThawStranded();
    CreateCellsFrozenPool();
    // Stored at once: a game killed before its first pause still finds its ice.
    SaveData();
}

void SudokuFrozenMode::RegisterCellsFrozen(const SudokuLevelData& record) {
    cellsFrozenData = FrozenIceRules::DrawIce(CellsToSolve(record), record.Geometry(), cellsFronzenNumber,
                                              frozenStateRnd.minValue, frozenStateRnd.maxValue,
                                              [](int min, int max) { return RandomUtility::RandomInteger(min, max); });
    cellsFrozenOriginData = cellsFrozenData;
}

bool SudokuFrozenMode::LoadData(const SudokuLevelData& record) {
    auto ice = FrozenIceData::Load(SaveAndLoadData::GetString(KeyPrefixLevelData(), ""), CellsToSolve(record),
                                   record.Geometry());
    if (!ice) return false;
    cellsFrozenData = std::move(ice->now);
    cellsFrozenOriginData = std::move(ice->origin);
    return true;
}

void SudokuFrozenMode::CreateCellsFrozenPool() {
    HideViews();
    for (int i = 0; i < static_cast<int>(cellsFrozenData.size()); ++i) {
        const CellFrozen& ice = cellsFrozenData[static_cast<std::size_t>(i)];
        if (ice.frozenState <= 0) continue;
        CellOutputFrozenMode* view = gridCellFrozen.At(gridCells, ice.col, ice.row);
        if (!view) continue;
        view->frozenState = [this, i] { return cellsFrozenData[static_cast<std::size_t>(i)].frozenState; };
        view->onLayerMelted = [this, i] { MeltLayer(i); };
        view->LoadContent(gridCells.Get(ice.col, ice.row));
    }
}

void SudokuFrozenMode::MeltLayer(int index) {
    CellFrozen& ice = cellsFrozenData[static_cast<std::size_t>(index)];
    if (ice.frozenState <= 0) return;
    ice.frozenState += CellOutputFrozenMode::FROZEN_DESTROY_AMOUNT;
    if (CellOutputFrozenMode* view = gridCellFrozen.At(gridCells, ice.col, ice.row)) view->UpdateFrozenState();
    ThawStranded();
    SaveData();
}

// With no open cell left in its row and column no wave could ever reach a frozen cell, so
// it thaws now rather than lock the game.
void SudokuFrozenMode::ThawStranded() {
    if (!currentLevelData || !currentLevelData->GetValue()) return;
    const SudokuLevelData& record = currentLevelData->Current();
    const auto thawed = FrozenIceRules::ThawStranded(
        cellsFrozenData, record.Geometry(), [&record](int x, int y) { return HoldsSolution(record, x, y); });
    for (int index : thawed) {
        const CellFrozen& ice = cellsFrozenData[static_cast<std::size_t>(index)];
        engine::Logger::Info("[Frozen] Cell (", ice.col, ", ", ice.row, ") thawed: nothing left to melt it");
        if (CellOutputFrozenMode* view = gridCellFrozen.At(gridCells, ice.col, ice.row)) view->UpdateFrozenState();
    }
}

int SudokuFrozenMode::SolvedCount() const {
    if (!currentLevelData || !currentLevelData->GetValue()) return 0;
    const SudokuLevelData& record = currentLevelData->Current();
    int solved = 0;
    for (int r = 0; r < record.gridSize; ++r)
        for (int c = 0; c < record.gridSize; ++c) solved += HoldsSolution(record, r, c) ? 1 : 0;
    return solved;
}

// Any move can leave a frozen cell with nothing to melt it (a number placed, a hint, an
// undo), so the check follows the board rather than one kind of move.
void SudokuFrozenMode::Update(float /*deltaTime*/) {
    if (cellsFrozenData.empty() || !gameMode || !gameMode->IsPlaying()) return;
    const int solved = SolvedCount();
    if (solved == solvedSeen) return;
    solvedSeen = solved;
    const auto before = cellsFrozenData;
    ThawStranded();
    if (before != cellsFrozenData) SaveData();
}

// Every view goes back first, so a replay or the next game never shows ice twice.
void SudokuFrozenMode::HideViews() {
    gridCellFrozen.ForEach([](CellOutputFrozenMode& view) { view.Reset(); });
}

void SudokuFrozenMode::SaveData() {
    SaveAndLoadData::SaveString(KeyPrefixLevelData(), FrozenIceData::ToJson({cellsFrozenData, cellsFrozenOriginData}));
}

// The ice it started with stays in memory for a replay; with no ice now, nothing is
// stored, so the ended game cannot be taken up.
void SudokuFrozenMode::FinishGame(bool /*winGame*/) {
    cellsFrozenData.clear();
}

void SudokuFrozenMode::Reset() {
    SudokuGameMode::Reset();
    HideViews();
}
