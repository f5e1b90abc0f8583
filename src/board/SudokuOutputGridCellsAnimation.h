#pragma once
// The board's entry (rows top to bottom play Begin) and exit (rows bottom to
// top are reset).
#include <any>
#include <functional>

#include "board/GridCells.h"
#include "engine/ui/TweenAnimation.h"

class SudokuOutputGridCellsAnimation : public engine::TweenAnimation {
public:
    float delayNextRow = 0.04f;
    float delayCallBackFinishAnimation = 0.1f;
    int gridSize = 0;
    GridCells gridCells;

    // Bound to the board's grid hook; the argument is a GridCells.
    void GetGridCellsOutput(const std::any& param);
    void OnPlayBeginGame();
    void OnPlayEndGame();
    void Play(std::function<void()> /*callBack*/) override {}

private:
    engine::Routine BeginRows();
    engine::Routine EndRows();
};
