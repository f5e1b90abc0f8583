#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "generator/GridPosition.h"
#include "generator/RandomSource.h"
#include "generator/TetrominoDataSO.h"

namespace GeneratorSubMatrix {

// Cuts a board into killer cages: random shapes laid from the top left, small filler
// rectangles over what is left, then every one-cell cage merged into a neighbouring cage.
// Every cell ends in exactly one cage and no cage has a single cell.
class GeneratorSubMatrixSO {
public:
    struct CellSubMatrixData {
        int groupId = -1;
        GridPosition gridPosition;
    };
    struct CellsGroupInspector {
        std::string groupId;
        Cage positions;
    };

    int cols = 9;
    int rows = 9;
    // A filler rectangle's extent along y runs from subMinCols to subMaxCols - 1, along x
    // from subMinRows to subMaxRows - 1.
    int subMinCols = 1;
    int subMaxCols = 3;
    int subMinRows = 1;
    int subMaxRows = 3;
    std::vector<TetrominoDataSO> tetrominoDatas;
    std::vector<GridPosition> matricesOneElement;
    std::vector<CellsGroupInspector> cellsGroupsInspector;
    std::vector<std::vector<CellSubMatrixData>> allCells;  // [x][y]
    std::vector<std::vector<bool>> visited;                // [x][y]

    // A new set of cages for a grid of cols x rows; the result replaces the last one. No
    // shapes means filler rectangles only.
    const std::vector<Cage>& Create(int gridCols, int gridRows, SudokuBoardCreator::RandomSource& random);

    // Cages for the square board of this solution (shown digits 1..side, row by row) in
    // which no cage holds a digit twice, which is the rule killer players reason with. A
    // cage that would repeat one is split into pieces that do not; a piece of one cell
    // joins a neighbouring cage that lacks its digit; when no neighbour can take it, the
    // whole board is cut again.
    const std::vector<Cage>& CreateWithoutRepeats(int side, const std::vector<int>& solution,
                                                  SudokuBoardCreator::RandomSource& random);

    const std::vector<Cage>& SubMatrices() const { return subMatrices; }

private:
    std::vector<Cage> subMatrices;

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < cols && y < rows; }
    void AddToCage(int cage, int x, int y);
    void PlaceShapes(SudokuBoardCreator::RandomSource& random);
    bool TryPlaceShape(TetrominoDataSO& shape, int x, int y);
    void FillRectangles(SudokuBoardCreator::RandomSource& random);
    void FillRectangleAt(int x, int y, SudokuBoardCreator::RandomSource& random);
    void CollectSingleCells();
    void MergeSingleCells(SudokuBoardCreator::RandomSource& random);
    std::vector<int> NeighbourCages(GridPosition p) const;
    void DropSingleCellCages();
};

}  // namespace GeneratorSubMatrix
