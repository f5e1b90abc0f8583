/*
 * Carries a rule variant through its life: Start loads the level data and registers with the
 * factory, SetGameMode ties it to a play mode's events, and SetGridCells hands it the board. Reset
 * saves and lets go of the events, and OnDestroy also leaves the factory. Derived variants change
 * single steps through the virtual methods.
 */
#include "variants/SudokuGameMode.h"

#include "engine/core/Scene.h"
#include "play/GameMode.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "variants/SudokuGameModeFactory.h"

SudokuGameMode::~SudokuGameMode() = default;

// Both names are part of the key, so each pairing of play mode and variant has its own saved data.
// Without a play mode the NONE name is used.
std::string SudokuGameMode::KeyPrefixLevelData() const {
    const GameModeName mode = gameMode ? gameMode->gameMode : GameModeName::NONE;
    return std::string(GameModeNameText(mode)) + "_" + SudokuModeNameText(sudokuModeName);
}

CellsConditionCanPlayAnimation& SudokuGameMode::GetCellsConditionCanPlayAnimation() {
    if (!cellsConditionCanPlayAnimation)
        cellsConditionCanPlayAnimation = std::make_unique<CellsConditionCanPlayAnimation>();
    return *cellsConditionCanPlayAnimation;
}

std::unique_ptr<CellsAroundCellSelected> SudokuGameMode::RegisterCellsAroundCellSelected() {
    return std::make_unique<CellsAroundCellSelected>();
}

void SudokuGameMode::SetGridCells(const GridCells& cells) {
    gridCells = cells;
    rows = cells.ColCount();
    cols = cells.RowCount();
    gridSize = rows;
    // A new scan is made for each grid through the virtual hook, so a variant can supply its own
    // type. Setup is skipped while no level data is loaded.
    cellsAroundCellSelected = RegisterCellsAroundCellSelected();
    if (cellsAroundCellSelected && currentLevelData)
        cellsAroundCellSelected->Setup(currentLevelData->GetValue(), cells);
}

// Saving comes first, while the variant's state is still in place. The gameMode pointer is kept,
// so the save key stays the same after a reset.
void SudokuGameMode::Reset() {
    SaveData();
    isReplayGame = false;
    UnsubscribeFromGameMode();
    onReset.Invoke();
}

void SudokuGameMode::LoadComponents() {
    currentLevelData =
        SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
}

void SudokuGameMode::SetGameMode(GameMode* mode) {
    // Leaving the earlier mode first keeps one set of handlers, even when the same mode is set for
    // game after game.
    UnsubscribeFromGameMode();
    gameMode = mode;
    SubscribeToGameMode();
}

void SudokuGameMode::Start() {
    LoadComponents();
    // A factory already set, as Build does in the killer variant, is kept; the scene is searched
    // only without one.
    if (!sudokuGameModeFactory) sudokuGameModeFactory = GetScene().FindComponent<SudokuGameModeFactory>(true);
    if (sudokuGameModeFactory) sudokuGameModeFactory->RegisterElement(sudokuModeName, this);
}

void SudokuGameMode::OnDestroy() {
    UnsubscribeFromGameMode();
    // The factory holds plain pointers, so a destroyed variant has to be taken out.
    if (sudokuGameModeFactory) sudokuGameModeFactory->UnregisterElement(this);
}

void SudokuGameMode::SubscribeToGameMode() {
    if (!gameMode) return;
    gameMode->onReset.Subscribe({this, &SudokuGameMode::Reset});
    gameMode->onReplayGame.Subscribe({this, &SudokuGameMode::ReplayGame});
    gameMode->onFinishGame.Subscribe({this, &SudokuGameMode::FinishGame});
    gameMode->onSaveData.Subscribe({this, &SudokuGameMode::SaveData});
}

// Must list the same pairs as SubscribeToGameMode; an event added there needs its line here.
void SudokuGameMode::UnsubscribeFromGameMode() {
    if (!gameMode) return;
    gameMode->onReset.Unsubscribe({this, &SudokuGameMode::Reset});
    gameMode->onReplayGame.Unsubscribe({this, &SudokuGameMode::ReplayGame});
    gameMode->onFinishGame.Unsubscribe({this, &SudokuGameMode::FinishGame});
    gameMode->onSaveData.Unsubscribe({this, &SudokuGameMode::SaveData});
}
