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
#include "generator/LadderRater.h"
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
        // The totals just after the first random placement (the totals when none was made):
        // up to there every grading of the same clues goes the same way.
        std::array<int, STRATEGY_COUNT> totalsBeforeGuess{};
        bool guessed = false;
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
    // -1: a puzzle is accepted by the strategy flags above, as the grader says. 0 to 5:
    // by the difficulty ladder instead, a puzzle of exactly that rung (LadderRater); the
    // flags then only shape the grader's summary.
    int LadderTier = -1;
    // Filled grids, and fillings that ran out of RestartTimeout, after which the job gives
    // up with an Error; 0: no limit.
    int MaxAttempts = 0;
    int MaxFillTimeouts = 0;
    // Proves 9 x 9 puzzles unique with the bitboard solver instead of the candidate
    // board's search; both give the same answer, the bitboards much sooner.
    bool UseFastUniquenessTest = true;

    // Results, written by the job.
    std::string Error;
    SudokuBoardCreator::ActionBoard& ActionBoard() { return *board; }
    const SudokuBoardCreator::ActionBoard& ActionBoard() const { return *board; }
    const GradeSummary& Summary() const { return summary; }
    // The ladder's rating of the accepted puzzle, when LadderTier is set.
    const LadderRater::Rating& LadderRating() const { return ladderRating; }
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
    // Thins in random order while the solution stays unique, until `stopAt` clues are left;
    // the clues left, or -1 when stopped. `desiredNumberOfClues` is for the log line. Each
    // removal takes the clue with the most clues in its row, column and box among `draws`
    // random ones (1: a uniform order).
    int Thin(int stopAt, int desiredNumberOfClues, int draws);
    // The thinning and grading of one filled grid; true when a puzzle was accepted.
    bool ThinAndGrade();
    SudokuBoardCreator::ActionBoard::Mask RejectedMask() const;
    SudokuBoardCreator::ActionBoard::Mask RequiredMask() const;
    // Takes the last clues away where the grade, the rejected strategies being `rejected`,
    // accepts the puzzle; the clues left, -1 when stopped, -2 when the grid gives none.
    int Steer(int desiredNumberOfClues, SudokuBoardCreator::ActionBoard::Mask rejected);
    // Whether the board, unique as it is, stays unique without the clue at `index`; the
    // board is left as it is.
    bool UniqueWithout(int index);
    bool CheckTimeout();
    // Empties the board and puts the filled grid of solvedState back: another removal
    // order on the same grid, with none of the grader's memory of the last one.
    void RestoreFilledGrid();

    // Grading.
    bool Grade();
    enum class WalkEnd { Solved, Stuck, Stopped };
    // Applies naked singles and the strategies not in `rejected` (and random placements
    // when nothing is rejected) until the board is solved or they are stuck.
    WalkEnd Walk(SudokuBoardCreator::ActionBoard::Mask rejected);
    enum class Verdict { Accepted, TooEasy, TooHard, Stopped };
    // What grading the board's clues would say, the rejected strategies being `rejected`;
    // the board is left as it is. Trial runs the grader on a copy of the board; Judge asks
    // the strategy solver instead where the board is 9 x 9.
    Verdict Trial(SudokuBoardCreator::ActionBoard::Mask rejected);
    // With `without`, the verdict on the board without that clue, whose verdict with it
    // was `before`; the board is left as it is.
    Verdict Judge(SudokuBoardCreator::ActionBoard::Mask rejected, int without = -1,
                  Verdict before = Verdict::TooHard);
    // Judge with the clue at `index` taken away (the board is left as it is); `now` is the
    // verdict with it.
    Verdict VerdictWithout(int index, Verdict now, SudokuBoardCreator::ActionBoard::Mask rejected);
    // Whether, with the clue at `index` taken away, the other clues force it back at once:
    // as a naked single or, unless hidden singles are rejected, a hidden single.
    bool ForcedAgain(int index, SudokuBoardCreator::ActionBoard::Mask rejected) const;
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
    std::vector<int> CellsWhere(bool filled) const;
    // Whether verdicts and uniqueness go through the bitboard solvers (9 x 9 boards).
    bool FastBoard() const;
    // The ladder's verdict on the board (without the clue at `without` when not -1, the
    // board's verdict with it being `before`).
    Verdict LadderVerdict(int without, Verdict before);
    // What the steering's shortcuts take as rejected on the ladder: hidden singles for
    // rung 0, nothing above.
    Mask LadderRejected() const;
    std::vector<int> BoardNumbers(int without) const;
    // The board's numbers row by row, the cell at `index` (when not -1) left empty.
    std::array<std::int8_t, 81> NumbersWithout(int index) const;
    // The entry from `from` on of `order` (clue cells) to thin next.
    int DrawClue(const std::vector<int>& order, int from, int draws);
    int CluesAround(int index) const;
    std::vector<int> Shuffled(std::vector<int> cells);

    std::unique_ptr<SudokuBoardCreator::ActionBoard> board;
    std::unique_ptr<SudokuBoardCreator::ActionBoard> trial;  // for the grades while thinning
    RandomSource rand;
    std::chrono::steady_clock::time_point stopwatch{};
    bool printLogs = false;
    bool printVerboseLogs = false;
    GradeSummary summary;
    // Cells whose clue cannot go since the last Thin began: taking it away lost uniqueness,
    // or made the grade too hard, on a board with these clues or more, and every board
    // thinned from it inherits that.
    std::vector<bool> stuck;
    // How much work the strategies after the singles did on the last puzzle judged.
    int judgedEffort = 0;
    int attempts = 0;
    int fillTimeouts = 0;
    LadderRater::Rating ladderRating;
    std::string step = "starting";
};

}  // namespace SudokuBoardCreator
