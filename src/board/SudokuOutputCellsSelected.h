#pragma once
// The selection of the board: the selected cell, the repaint of the whole
// board around it (area and same digit, by the two highlight settings), the
// same-digit search of the note check, and the waves of completed areas.
#include <any>
#include <vector>

#include "board/CellsAreaType.h"
#include "board/CellsAroundData.h"
#include "board/GridCells.h"
#include "engine/core/Component.h"
#include "shared/ISaveAndLoadData.h"
#include "util/ISearch.h"
#include "util/SceneEventData.h"
#include "util/SceneEventParamData.h"

class ICell;
class IRuleVariantDispatcher;
class PoolsSceneBehaviour;
class SudokuLevelDataSO;

class SudokuOutputCellsSelected : public engine::Component, public ISearch<int, std::vector<ICell*>> {
public:
    using CellsAreaType = ::CellsAreaType;

    bool displayLogger = false;
    IRuleVariantDispatcher* sudokuGameModeFactory = nullptr;
    PoolsSceneBehaviour* cellsAnimationPool = nullptr;
    // [row, column, cell]; [-1, -1, nullptr] after a full reset.
    SceneEventParamData onCellSelectedExtended;
    // Once per correct number that completed a row, column or box (or a
    // variant's area), however many it completed: the completion sound.
    SceneEventData onAreaCompletedExtended;
    int gridSize = 0;
    int boxHeight = 0;
    int boxWidth = 0;
    int rowSelected = -1;
    int colSelected = -1;
    GridCells gridCells;
    CellsAroundData* cellAroundData = nullptr;
    SudokuLevelDataSO* currentLevelData = nullptr;
    ISaveAndLoadData<bool>* enabledRegionHighlight = nullptr;
    ISaveAndLoadData<bool>* enabledHighlightSameNumber = nullptr;
    ICell* cellSelected = nullptr;

    void Awake() override;

    // Bound to the board's grid hook; the argument is a GridCells.
    void LoadContent(const std::any& param);
    void SetGrid(const GridCells& grid);
    void CellClicked(int row, int col);
    void HighlightSameNumberCellSelected(int number);
    // Paints the board around the selected cell again from what the cells show now,
    // so marks of a digit that is gone go with it.
    void RefreshSelection();
    void ReturnDefaultAllCells();
    void ReturnDefaultCellsSelected();
    ICell* GetCellSelected() const { return cellSelected; }
    std::vector<ICell*> Search(int number) override;
    // Bound to the board's correct-number hook: [cell, completed].
    void OnFillNumberCorrect(const std::any& param);
    void SetCellsAreaColor(ICell* cell, int subColor, int mainColor);

private:
    void UpdateSelection();
    // The ring goes with the selection: off the cell left, on the cell taken.
    void MoveRing(ICell* selected);
    void PaintAll(int colorType);
    void PlayAreaWave(const std::vector<ICell*>& cells, ICell* cell);
    CellsAroundData emptyArea;
};
