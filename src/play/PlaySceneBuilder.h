#pragma once
// Puts the play systems into a scene: the level catalogue, the registries of
// play modes and rule variants, the normal rules, the number pad's logic, the
// result check, and the classic mode with its mistake counter, wired to each
// other. The board, the header and the popups bind to the hooks of what it
// returns. Call PlaySharedAssets::Register first.
//
// `play Normal D` raises NormalGameMode::EVT_PLAY_NORMAL_GAME with
// PlayPayload{false, D, SudokuModeName::Normal}.ToAny() (RequestClassicGame).
#include "engine/core/SceneObject.h"

class CountMistakesNumber;
class GameModeFactory;
class NormalGameMode;
class SudokuGameModeFactory;
class SudokuGameResult;
class SudokuInput;
class SudokuLevelsContainer;
class SudokuNormalMode;

struct PlaySystems {
    engine::SceneObject* root = nullptr;
    SudokuLevelsContainer* levels = nullptr;
    GameModeFactory* gameModeFactory = nullptr;
    SudokuGameModeFactory* sudokuGameModeFactory = nullptr;
    SudokuNormalMode* normalRules = nullptr;
    SudokuGameResult* gameResult = nullptr;
    SudokuInput* numberPad = nullptr;
    NormalGameMode* classicMode = nullptr;
    CountMistakesNumber* classicMistakes = nullptr;
};

class PlaySceneBuilder {
public:
    static constexpr int DIFFICULTY_COUNT = 6;

    // Builds under `parent`; the objects wake when the parent is active.
    static PlaySystems Build(engine::SceneObject& parent);
    // Raises the classic mode's play channel: false when nothing listens yet.
    static bool RequestClassicGame(int difficultyIndex);
};
