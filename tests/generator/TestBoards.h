#pragma once

#include <string>
#include <vector>

#include "generator/Difficulty.h"
#include "generator/SudokuCreatorAction.h"

namespace TestBoards {

using SudokuBoardCreator::SudokuCreatorAction;

// Row by row, -1 for an empty cell.
inline std::vector<int> Flatten(const std::vector<std::vector<int>>& rows) {
    std::vector<int> out;
    for (const auto& row : rows) out.insert(out.end(), row.begin(), row.end());
    return out;
}

inline std::vector<int> Numbers(const SudokuBoardCreator::ActionBoard& board) {
    std::vector<int> out;
    for (int i = 0; i < board.CellCount(); ++i) out.push_back(board.CellAt(i).number);
    return out;
}

// Runs one job to its end on the calling thread.
inline void RunJob(SudokuCreatorAction& job, int seed, int clues, std::vector<int> required = {},
                   std::vector<int> rejected = {}) {
    job.Seed = seed;
    job.DesiredNumClues = clues;
    for (int s : required) job.RequiredStrategies[s] = true;
    for (int s : rejected) job.RejectedStrategies[s] = true;
    job.Run();
}

// A job ready to work step by step on the calling thread, with `puzzle` on its board.
inline void LoadPuzzle(SudokuCreatorAction& job, const std::vector<int>& puzzle,
                       const std::vector<int>& solution) {
    job.Seed = 7;
    job.Begin();
    job.Init();
    auto& board = job.ActionBoard();
    for (int i = 0; i < 81; ++i)
        if (puzzle[i] >= 0) board.SetNumberAt(i, puzzle[i]);
    board.solvedState.assign(9, std::vector<int>(9));
    for (int i = 0; i < 81; ++i) board.solvedState[i / 9][i % 9] = solution[i];
    board.SetUnSolvedState();
}

}  // namespace TestBoards
