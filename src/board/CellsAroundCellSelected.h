#pragma once
// The scan of a selected cell's area: paints it and lists its cells by kind.
// The rule variant owns one; the base scan is the row, the column and the
// box, and a variant with another area (cages) overrides ScanCellsAround.
#include <memory>
#include <optional>

#include "board/CellsAroundData.h"
#include "board/GridCells.h"
#include "generator/BoardGeometry.h"
#include "shared/ISaveAndLoadData.h"

class ICell;
class SudokuLevelData;

class CellsAroundCellSelected {
public:
    int boxHeight = 0;
    int boxWidth = 0;
    int gridSize = 0;
    GridCells gridCells;
    ICell* cellSelected = nullptr;
    std::shared_ptr<SudokuLevelData> levelData;
    ISaveAndLoadData<bool>* enabledRegionHighlight = nullptr;
    CellsAroundData cellsAroundData;

    CellsAroundCellSelected();
    virtual ~CellsAroundCellSelected() = default;

    void Setup(std::shared_ptr<SudokuLevelData> record, const GridCells& grid);
    CellsAroundData& CellsAroundSelected(int row, int col, ICell* selected);
    void ReturnDefaultCellsSelected();
    // The area kind of a unit of the board geometry; a variant's added unit (a cage) counts as Col.
    static std::optional<CellsAreaType> AreaTypeOf(SudokuBoardCreator::BoardUnitKind kind);

protected:
    virtual void ScanCellsAround(int row, int col, ICell* selected);
    void SetColorCellAround(int row, int col, CellsAreaType kind);
    bool IsWrong(int row, int col) const;
};
