#pragma once
// The solved board: anti-diagonals flash the completed colour, from the main
// anti-diagonal out to both corners.
#include <any>
#include <functional>
#include <vector>

#include "board/GridCells.h"
#include "engine/core/Math.h"
#include "engine/ui/TweenAnimation.h"
#include "shared/IVariable.h"

class ICell;

class SudokuOutputWinAnimation : public engine::TweenAnimation {
public:
    bool displayLogger = false;
    float cellColorAlpha = 0.75f;
    float delayedNextElement = 0.02f;
    float delayedCallbackFinishAnimation = 0.02f;
    IVariable<engine::Color>* colorCellCompleted = nullptr;
    IVariable<engine::Color>* colorCellDefault = nullptr;
    GridCells gridCells;
    int gridSize = 0;

    void Awake() override;
    // Bound to the board's grid hook; the argument is a GridCells.
    void GetGridCells(const std::any& param);
    void Play(std::function<void()> callBack) override;
    void KillAnimation() override;
    // The anti-diagonal through (row, col), from its top-right end down.
    std::vector<ICell*> GetCellsCross(int row, int col) const;

private:
    engine::Routine Flash(std::function<void()> callBack);
    void ColorCells(const std::vector<ICell*>& cells);
};
