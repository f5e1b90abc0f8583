#pragma once
// Puts the play systems into a scene: the level catalogue, the registries of
// play modes and rule variants, the normal rules, the number pad's logic, the
// result check, and every mode of PlayModeList, wired to each other. The
// board, the header and the popups bind to the hooks of what it returns.
// Call PlaySharedAssets::Register first.
#include <vector>

#include "engine/core/SceneObject.h"
#include "play/GameModeName.h"

class GameMode;
class GameModeFactory;
class SudokuGameModeFactory;
class SudokuGameResult;
class SudokuInput;
class SudokuLevelsContainer;
class SudokuGameMode;

struct PlaySystems {
    engine::SceneObject* root = nullptr;
    SudokuLevelsContainer* levels = nullptr;
    GameModeFactory* gameModeFactory = nullptr;
    SudokuGameModeFactory* sudokuGameModeFactory = nullptr;
    SudokuGameMode* normalRules = nullptr;  // the variant of normal Sudoku
    SudokuGameResult* gameResult = nullptr;
    SudokuInput* numberPad = nullptr;
    // Every play mode, in the order of PlayModeList.
    std::vector<GameMode*> modes;

    // The built mode of that name, or null.
    GameMode* Mode(GameModeName name) const;
};

class PlaySceneBuilder {
public:
    static constexpr int DIFFICULTY_COUNT = 6;

    // Builds under `parent`; the objects wake when the parent is active.
    static PlaySystems Build(engine::SceneObject& parent);
    // Raises the play request of a mode, as its own button does: false when
    // the mode is unknown or nothing listens yet.
    static bool RequestGame(GameModeName mode, int difficultyIndex);
};
