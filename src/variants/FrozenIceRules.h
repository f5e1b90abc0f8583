#pragma once

#include <functional>
#include <string>
#include <vector>

#include "generator/BoardGeometry.h"
#include "variants/CellFrozen.h"

// The rules that keep a frozen game winnable. Ice melts only by waves from correct numbers
// placed in a frozen cell's row or column, so a cell is never frozen thicker than the
// open cells of its row and column that can still send it a wave, and a frozen cell whose
// row and column hold no open cell any more thaws at once: with nothing left to play
// there, no wave would ever reach it. "Open" is a cell without ice that does not hold its
// solution digit yet.
class FrozenIceRules {
public:
    // Draws an int in [min, max); the game passes its one random source.
    using RandomInteger = std::function<int(int min, int max)>;
    // Whether the cell (x, y) holds its solution digit.
    using IsSolved = std::function<bool(int x, int y)>;
    using LogSink = std::function<void(const std::string&)>;

    // Freezes `count` distinct cells among the cells to solve (`toSolve`, row by row), each with a thickness drawn from [minThickness, maxThickness) and then
    // lowered to what its row and column can melt (at least 1). Fewer cells when there are
    // fewer to solve.
    static std::vector<CellFrozen> DrawIce(const std::vector<bool>& toSolve, const SudokuBoardCreator::BoardGeometry& board, int count, int minThickness,
                                           int maxThickness, const RandomInteger& random);

    // The cells that lose a layer after a correct number at (x, y): those with ice in its
    // row and column. Indices into `ice`, whose thickness has been lowered already.
    static std::vector<int> MeltAfterCorrectNumber(std::vector<CellFrozen>& ice, int x, int y);

    // Thaws every frozen cell whose row and column hold no open cell; their indices.
    static std::vector<int> ThawStranded(std::vector<CellFrozen>& ice, const SudokuBoardCreator::BoardGeometry& board,
                                         const IsSolved& solved);

    // Mends ice read back from storage: a thickness outside 0..maxThickness is clamped, a
    // cell outside the board, on a cell not to solve or frozen twice is dropped (so no more
    // cells than there are cells to solve are kept). Each mend is logged.
    static void ClampStored(std::vector<CellFrozen>& ice, const std::vector<bool>& toSolve,
                            const SudokuBoardCreator::BoardGeometry& board,
                            int maxThickness, const LogSink& log);

    static bool HasIce(const std::vector<CellFrozen>& ice, int x, int y);

private:
    static int MeltersOf(const std::vector<bool>& toSolve, const SudokuBoardCreator::BoardGeometry& board,
                         const std::vector<CellFrozen>& ice, int x, int y);
    // Whether some cell of the row or the column of (x, y), other than itself, passes `test`.
    template <typename Test>
    static int CountInLines(const SudokuBoardCreator::BoardGeometry& board, int x, int y, Test test);
};
