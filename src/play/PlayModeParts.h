#pragma once
// What every play mode is built with: the level catalogue and the two
// registries. A mode's Build takes these and puts its objects under a parent.
class GameModeFactory;
class SudokuGameModeFactory;
class SudokuLevelsContainer;

struct PlayModeParts {
    SudokuLevelsContainer* levels = nullptr;
    GameModeFactory* gameModeFactory = nullptr;
    SudokuGameModeFactory* sudokuGameModeFactory = nullptr;
};
