#pragma once
// The board's entry (rows top to bottom play Begin) and exit (rows bottom to
// top fade out, and each cell resets once it has faded). The exit runs on
// tween delays rather than frame waits, so whatever the frame rate it is over
// (0.35 s) before the board's own delayed reset of every cell (0.4 s), and no
// cell changes while it can still be seen.
#include <any>
#include <functional>

#include "board/GridCells.h"
#include "engine/ui/TweenAnimation.h"

class SudokuOutputGridCellsAnimation : public engine::TweenAnimation {
public:
    float delayNextRow = 0.04f;
    float delayNextRowExit = 0.025f;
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
    void StopRows();
    engine::RoutineId rowsRoutine = 0;
};
