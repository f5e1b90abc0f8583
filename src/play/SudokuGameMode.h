#pragma once
// Base of the rule variants (normal here; killer and frozen elsewhere). A
// variant registers itself on its first frame, is made current per game by
// SudokuGameModeFactory, follows the play mode's replay, finish, reset and
// save events while the game lasts, and receives the board's cell grid.
#include <string>

#include "engine/core/Component.h"
#include "play/ICell.h"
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
    CellGrid gridCells;
    GameMode* gameMode = nullptr;
    bool isReplayGame = false;

    ~SudokuGameMode() override;

    // The preference key of the variant's own data, e.g. "Normal_Killer".
    virtual std::string KeyPrefixLevelData() const;
    virtual void SetGridCells(const CellGrid& cells);
    virtual void SaveData() {}
    virtual void ReplayGame() { isReplayGame = true; }
    virtual void FinishGame(bool /*winGame*/) {}
    virtual void Reset();
    virtual void LoadComponents();

    void SetGameMode(GameMode* mode);

    void Start() override;
    void OnDestroy() override;

private:
    void SubscribeToGameMode();
    void UnsubscribeFromGameMode();
};
