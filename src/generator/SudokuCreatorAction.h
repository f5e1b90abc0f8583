#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "generator/Action.h"
#include "generator/ActionBoard.h"
#include "generator/RandomSource.h"

namespace SudokuBoardCreator {

// Makes one puzzle: fills a random grid, thins it while the solution stays unique and
// grades it with human strategies; rejected attempts start over on a fresh board.
class SudokuCreatorAction : public Action {
public:
    enum class SolveBoardResult { Success = 0, Fail = 1, FailAll = 2 };

    static constexpr int STRATEGY_COUNT = 10;

    // What the last Grade() counted.
    struct GradeSummary {
        int totalSteps = 0;
        int totalNakedSingles = 0;
        std::array<int, STRATEGY_COUNT> totals{};
    };

    // Settings, set before the job starts.
    int BoxRows = 3;
    int BoxCols = 3;
    int DesiredNumClues = 30;
    bool ForceNumClues = false;
    std::vector<bool> RejectedStrategies = std::vector<bool>(STRATEGY_COUNT, false);
    std::vector<bool> RequiredStrategies = std::vector<bool>(STRATEGY_COUNT, false);
    int Seed = 0;
    float RestartTimeout = 0.0f;
    // Proves 9 x 9 puzzles unique with the bitboard solver instead of the candidate
    // board's search; both give the same answer, the bitboards much sooner.
    bool UseFastUniquenessTest = true;

    // Results, written by the job.
    std::string Error;
    SudokuBoardCreator::ActionBoard& ActionBoard() { return *board; }
    const SudokuBoardCreator::ActionBoard& ActionBoard() const { return *board; }
    const GradeSummary& Summary() const { return summary; }
    int Attempts() const { return attempts; }

    // Where log lines go (the job's thread calls it); empty means nowhere.
    std::function<void(const std::string&)> Logger;
    void SetPrintLogs(bool value) { printLogs = value; }
    void SetPrintVerboseLogs(bool value) { printVerboseLogs = value; }

    SudokuCreatorAction();
    ~SudokuCreatorAction() override;

    void Begin() override;
    void DoWork() override;

    void Init();
    void PlaceInitialNumbers();
    SolveBoardResult SolveBoard(bool canTimeout, bool onlyOneSolution);
    bool RemoveNumbers(int desiredNumberOfClues);
    // Thins toward the target, refusing removals that lose uniqueness and the removal that
    // reaches the target when the grade would then need a strategy of `steer`; the clues
    // left, or -1 when stopped.
    int Thin(int desiredNumberOfClues, SudokuBoardCreator::ActionBoard::Mask steer);
    // The thinning and grading of one filled grid; true when a puzzle was accepted.
    bool ThinAndGrade();
    SudokuBoardCreator::ActionBoard::Mask RejectedMask() const;
    // Thins below the target, down to `lowest` clues, until the grade needs a required
    // strategy; false when it never does.
    bool Dig(int lowest, SudokuBoardCreator::ActionBoard::Mask rejected);
    // Puts clues of the solution back, up to the target, where the grade still accepts.
    bool GiveBack(int desiredNumberOfClues, SudokuBoardCreator::ActionBoard::Mask rejected);
    // Whether the board, unique before the clue `number` at `index` was taken away, still is.
    bool StillUnique(int index, int number);
    bool CheckTimeout();

    // Grading.
    bool Grade();
    enum class WalkEnd { Solved, Stuck, Stopped };
    // Applies naked singles and the strategies not in `rejected` (and random placements
    // when nothing is rejected) until the board is solved or they are stuck.
    WalkEnd Walk(SudokuBoardCreator::ActionBoard::Mask rejected);
    enum class Verdict { Accepted, TooEasy, TooHard, Stopped };
    // What grading the board's clues would say, the rejected strategies being `rejected`;
    // the board is left as it is.
    Verdict Trial(SudokuBoardCreator::ActionBoard::Mask rejected);
    bool CheckSolved() const;
    int FindNakedSingles(bool printLogsValue);
    int FindHiddenSingles();
    int FindNakedGroups(int groupSize);
    int FindHiddenGroups(int groupSize);
    int FindPointingPairs();
    int FindBoxLineReductions();
    void PlaceRandomNumber();

    using Board = SudokuBoardCreator::ActionBoard;
    using Cell = SudokuBoardCreator::ActionBoard::Cell;
    using Mask = SudokuBoardCreator::ActionBoard::Mask;
    using UnitKind = SudokuBoardCreator::ActionBoard::UnitKind;

    bool FindHiddenSinglesHelper(Cell& cell, std::span<const std::uint16_t> seenCells);
    bool FindNakedGroupCells(UnitKind id, int groupSize, std::span<Cell* const> cells, int numLeft,
                             int startIndex, Mask& groupNumbers, std::vector<Cell*>& groupCells);
    bool FindHiddenGroupCells(UnitKind id, int unit, int groupSize,
                              std::span<const Mask> cellsGroupedByNumber, int numLeft, int startIndex,
                              Mask& groupCells, std::vector<int>& groupNumbers);
    int BoxLineReductionHelper(int lineIndex, UnitKind kind, std::span<Cell* const> cells);
    // Bit j of entry n: cell j of `cells` is empty and has candidate n.
    std::vector<Mask> GetCellsGroupedByNumbers(std::span<Cell* const> cells) const;
    bool RemovePossibleNumbers(Mask numbers, std::span<Cell* const> cells,
                               const std::vector<Cell*>& excludeCells);
    bool RemovePossibleNumbersForHiddenGroups(Mask numbers, std::span<Cell* const> cells);
    static bool SameRow(std::span<Cell* const> cells);
    static bool SameCol(std::span<Cell* const> cells);
    static bool SameBox(std::span<Cell* const> cells);
    static std::string ListToStr(std::span<Cell* const> cells);

    // Lets tests and tools drive the steps on the calling thread without starting a job.
    RandomSource& Random() { return rand; }

protected:
    // Seconds since the filling of the current attempt started; tests replace the clock.
    virtual double StopwatchSeconds() const;

private:
    void Log(const std::string& line) const {
        if (Logger) Logger(line);
    }
    void LogBoard(const std::string& head) const;

    std::unique_ptr<SudokuBoardCreator::ActionBoard> board;
    std::unique_ptr<SudokuBoardCreator::ActionBoard> trial;  // for the grades while thinning
    RandomSource rand;
    std::chrono::steady_clock::time_point stopwatch{};
    bool printLogs = false;
    bool printVerboseLogs = false;
    GradeSummary summary;
    // Cells whose clue could not go without losing uniqueness, since the last Thin began,
    // and the numbers standing when it ended; Dig skips those cells while the board holds
    // no clue the thinning had taken.
    std::vector<bool> refused;
    std::vector<int> thinned;
    int attempts = 0;
    std::string step = "starting";
};

}  // namespace SudokuBoardCreator
