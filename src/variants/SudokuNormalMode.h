/*
 * Build adds a child to the given parent, puts the mode component on it and hands it the registry
 * before returning it.
 */
#pragma once
// Normal Sudoku: the base rules, nothing added.
#include "engine/core/SceneObject.h"
#include "variants/SudokuGameMode.h"

class SudokuNormalMode : public SudokuGameMode {
public:
    static SudokuGameMode& Build(engine::SceneObject& parent, SudokuGameModeFactory& registry) {
        auto& variant = parent.AddChild("SudokuNormalMode").AddComponent<SudokuNormalMode>();
        variant.sudokuGameModeFactory = &registry;
        return variant;
    }
};
