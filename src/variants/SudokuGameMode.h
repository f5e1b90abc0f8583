#pragma once
// Base of the rule variants (normal here; killer and frozen elsewhere). A
// variant registers itself on its first frame, is made current per game by
// SudokuGameModeFactory, follows the play mode's replay, finish, reset and
// save events while the game lasts, and receives the board's cell grid.
#include <memory>
#include <string>

#include "board/CellsAroundCellSelected.h"
#include "board/CellsConditionCanPlayAnimation.h"
#include "board/GridCells.h"
#include "engine/core/Component.h"
#include "play/SudokuModeName.h"
#include "util/SceneEventData.h"

class GameMode;
class SudokuGameModeFactory;
class SudokuLevelDataSO;

class SudokuGameMode : public engine::Component {
public:
    SudokuGameModeFactory* sudokuGameModeFactory = nullptr;  // found in the scene when not set
    SudokuModeName sudokuModeName = SudokuModeName::Normal;
    SceneEventData onReset;
    SudokuLevelDataSO* currentLevelData = nullptr;
    int rows = 0;
    int cols = 0;
    int gridSize = 0;
    GridCells gridCells;
    GameMode* gameMode = nullptr;
    bool isReplayGame = false;

    ~SudokuGameMode() override;

    // The preference key of the variant's own data, e.g. "Normal_Killer".
    virtual std::string KeyPrefixLevelData() const;
    // The completed-area wave rule, made on first use.
    virtual CellsConditionCanPlayAnimation& GetCellsConditionCanPlayAnimation();
    // The selection scan made by RegisterCellsAroundCellSelected for the last grid; null before one.
    CellsAroundCellSelected* GetCellsAroundCellSelected() const { return cellsAroundCellSelected.get(); }
    // Keeps the grid and sets the selection scan up on it.
    virtual void SetGridCells(const GridCells& cells);
    virtual std::unique_ptr<CellsAroundCellSelected> RegisterCellsAroundCellSelected();
    virtual void SaveData() {}
    virtual void ReplayGame() { isReplayGame = true; }
    virtual void FinishGame(bool /*winGame*/) {}
    virtual void Reset();
    virtual void LoadComponents();

    void SetGameMode(GameMode* mode);

    void Start() override;
    void OnDestroy() override;

protected:
    std::unique_ptr<CellsConditionCanPlayAnimation> cellsConditionCanPlayAnimation;
    std::unique_ptr<CellsAroundCellSelected> cellsAroundCellSelected;

private:
    void SubscribeToGameMode();
    void UnsubscribeFromGameMode();
};
