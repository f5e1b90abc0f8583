#pragma once
// The puzzle in play: clues, solution, what the player placed and noted, the
// undo stack, mistakes and time. Clues and solution stay as the raw values of
// the level line; a per-game shift turns them into the digits the player sees,
// so one level line shows a different, equally valid board every game.
// Placed numbers and notes are stored as shown digits.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "generator/BoardGeometry.h"
#include "puzzle/CellDataGroup.h"
#include "puzzle/CellType.h"
#include "puzzle/IntGroup.h"
#include "puzzle/Move.h"
#include "puzzle/MoveOutcome.h"
#include "puzzle/UndoCell.h"

class SudokuLevelData {
public:
    static constexpr int min_value_clue_number_random = 1;
    static constexpr int max_value_clue_number_random = 9;  // never drawn

    // A record that holds no game (gridSize 0); what a stored text is read into.
    SudokuLevelData() = default;
    // Builds the board from a level line and draws a new digit shift. A line
    // that cannot be read is logged and leaves a record without a game.
    explicit SudokuLevelData(std::string levelLine);

    // Saved fields, in the order of the stored JSON.
    int difficultIndex = 0;
    int currentMistakes = 0;
    int totalMistakes = 0;
    float playedTime = 0.0f;
    int gridSize = 0;
    int rows = 0;  // box height (the stored name stays)
    int cols = 0;  // box width
    std::string levelAsset;
    int numClueRandom = 0;
    std::vector<CellDataGroup> cellsData;
    std::vector<UndoCell> undoStack;
    std::vector<IntGroup> defaultState;
    std::vector<IntGroup> correctNumbersList;

    // A board to play: a positive size whose tables all have that size.
    bool HasGame() const;
    // A game the player can finish: its solution holds every digit once in
    // each row, column and box, and its clues are the solution's. Needs HasGame().
    bool IsPlayable() const;
    bool IsInside(int row, int col) const;
    int BoxHeight() const { return rows; }
    int BoxWidth() const { return cols; }
    // The units of this board (rows, columns, boxes), kept until the box shape changes.
    const SudokuBoardCreator::BoardGeometry& Geometry() const;
    // Units a rule variant adds (the cages of a killer game): the geometry keeps them after
    // its rows, columns and boxes, so note checks, completion and auto-removed notes see
    // them too. They belong to the variant's own saved data, not to the record's JSON.
    void SetAddedUnits(std::vector<std::vector<SudokuBoardCreator::BoardCell>> units);

    // Applies one move by the rules of MoveRules and says what it did; the
    // undo entry it needs is made here, never by a view.
    MoveOutcome Apply(const Move& move, const MoveSettings& settings = {});
    MoveRefusal RefusalOf(const Move& move, const MoveSettings& settings = {}) const;
    // Counts the changes of play (moves, mistakes), so the game can save the
    // record in the frame it changed. Not stored.
    unsigned long Revision() const { return revision; }
    void MarkChanged() { ++revision; }

    void ReplayGame();
    void ReturnDefaultSettings();
    void SetRows(int value) { rows = value; }
    void SetCols(int value) { cols = value; }

    int GetBoardNumber(int rawValue) const;
    int GetCorrectNumber(int row, int col) const;
    CellType GetCellType(int row, int col) const;
    int GetNumberToCellOutput(int row, int col) const;
    CellData& SearchCellData(int row, int col);
    const CellData& SearchCellData(int row, int col) const;
    bool CheckLevelCompleted() const;

    bool PlaceNumberToCellOutput(int row, int col, int number);
    bool FillNumberToCellNote(int row, int col, int number);
    bool RemoveNote(int row, int col, int number);
    void ClearNotes(int row, int col);
    void RemoveNumbers(int row, int col);
    void ClearNumber(int row, int col);

    void RegisterUndoAction(UndoCell undoCell);
    std::optional<UndoCell> GetUndosButtonClicked() const;
    void RemoveLastUndoAction();
    void RemoveAllUndoOnCell(int col, int row);

    std::string ToJson() const;
    // Reads a stored record into `out`. Text that cannot be read, or a board
    // whose tables do not fit together, is logged and gives false with `out`
    // holding no game. Single values out of range (a note 12, an undo entry
    // off the board) are dropped with a log line; the rest of the game stays.
    static bool FromJson(std::string_view text, SudokuLevelData& out, std::string_view what = {});

private:
    bool LoadLevelJson(const std::string& text);
    bool IsShownDigit(int number) const { return number >= 1 && number <= gridSize; }
    bool HasConsistentTables() const;
    int RepairStoredValues(std::string_view source);
    void ClearPlayerEntries();

    mutable SudokuBoardCreator::BoardGeometry geometry;
    std::vector<std::vector<SudokuBoardCreator::BoardCell>> addedUnits;
    mutable bool geometryStale = true;
    unsigned long revision = 0;
};

SUDOKU_JSON_RECORD(SudokuLevelData, difficultIndex, currentMistakes, totalMistakes, playedTime, gridSize,
                   rows, cols, levelAsset, numClueRandom, cellsData, undoStack, defaultState,
                   correctNumbersList)
