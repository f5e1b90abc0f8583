/*
 * Holds one game from its level line to its saved form. Clues, solution and player cells are
 * square tables indexed by row and then column. Clues and solution stay as raw 0-based values,
 * shown as digits through the shift numClueRandom, while player numbers, notes and undo entries
 * are stored as shown digits. Moves go through Apply to MoveRules, which calls back into the small
 * edit methods here. Saved records enter through FromJson, which checks the shape, repairs values
 * and then tests the solution, in that order.
 */
#include "puzzle/SudokuLevelData.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/core/Logger.h"
#include "generator/LevelLine.h"
#include "puzzle/MoveRules.h"
#include "shared/StoredValueRange.h"
#include "util/RandomUtility.h"

namespace {

// The three tables a level line gives, filled only when the whole line reads.
struct ParsedLevel {
    int rows = 0;
    int cols = 0;
    int gridSize = 0;
    std::vector<IntGroup> defaultState;
    std::vector<IntGroup> correctNumbersList;
    std::vector<CellDataGroup> cellsData;
};

// The generator library's reader is the one parser of level lines; the record only
// lays its cells out in rows.
bool ParseLevelLine(std::string_view text, ParsedLevel& level) {
    const auto parsed = SudokuBoardCreator::LevelLine::Parse(text);
    // level is still untouched at this point, so a caller can keep its own tables when the line is
    // rejected.
    if (!parsed.Ok()) {
        engine::Logger::Error("[SudokuLevelData] Level line rejected: ", parsed.message);
        return false;
    }
    const SudokuBoardCreator::LevelLine& line = parsed.line;
    // The record's rows and cols measure one box, not the board: 2 and 3 belong to a board of size
    // 6.
    level.rows = line.boxHeight;
    level.cols = line.boxWidth;
    level.gridSize = line.Size();
    for (int r = 0; r < level.gridSize; ++r) {
        IntGroup clues;
        IntGroup solution;
        CellDataGroup group{std::to_string(r), r, {}};
        for (int c = 0; c < level.gridSize; ++c) {
            // The line keeps the board as one flat list, row by row: on a board of size 9, row 2
            // and column 3 give index 21.
            const std::size_t index = static_cast<std::size_t>(r * level.gridSize + c);
            solution.elements.push_back(line.solution[index]);
            clues.elements.push_back(line.clues[index]);
            group.cells.push_back(CellData{});
        }
        level.defaultState.push_back(std::move(clues));
        level.correctNumbersList.push_back(std::move(solution));
        level.cellsData.push_back(std::move(group));
    }
    return true;
}

// Moves the tables out of level, which must not be used for them afterwards. Undo entries, time,
// mistakes and the digit shift are left alone, so the callers reset those they need to.
void ApplyLevel(ParsedLevel& level, SudokuLevelData& record) {
    record.rows = level.rows;
    record.cols = level.cols;
    record.gridSize = level.gridSize;
    record.defaultState = std::move(level.defaultState);
    record.correctNumbersList = std::move(level.correctNumbersList);
    record.cellsData = std::move(level.cellsData);
}

// rowLength tells how to measure a row, so one check serves both the rows of numbers and the rows
// of cells.
template <class Table>
bool IsSquare(const Table& table, int size, auto rowLength) {
    if (static_cast<int>(table.size()) != size) return false;
    return std::all_of(table.begin(), table.end(),
                       [&](const auto& row) { return static_cast<int>(rowLength(row)) == size; });
}

}  // namespace

SudokuLevelData::SudokuLevelData(std::string levelLine) : levelAsset(std::move(levelLine)) {
    // Drawn once for a new game and saved with it; a different shift later would change the digits
    // of the clues under the player's numbers.
    numClueRandom = RandomUtility::RandomInteger(min_value_clue_number_random, max_value_clue_number_random);
    undoStack.clear();
    LoadLevelJson(levelAsset);
    playedTime = 0.0f;
    currentMistakes = 0;
}

bool SudokuLevelData::LoadLevelJson(const std::string& text) {
    ParsedLevel level;
    if (!ParseLevelLine(text, level)) {
        // Sizes and tables are emptied together, so HasGame answers false and no earlier board
        // stays behind.
        gridSize = 0;
        rows = 0;
        cols = 0;
        defaultState.clear();
        correctNumbersList.clear();
        cellsData.clear();
        return false;
    }
    ApplyLevel(level, *this);
    return true;
}

// The size alone is no proof that the tables have it, and the cell methods index them without a
// check of their own.
bool SudokuLevelData::HasGame() const {
    return gridSize > 0 && HasConsistentTables();
}

bool SudokuLevelData::IsInside(int row, int col) const {
    // The row is also held against cellsData, so a size without tables does not count as a board.
    return row >= 0 && col >= 0 && row < gridSize && col < gridSize &&
           row < static_cast<int>(cellsData.size());
}

// The geometry is cached and rebuilt only when the box shape or the added units have changed. Box
// sizes that do not multiply to gridSize give a geometry of 0 by 0. The returned reference is to
// the cached object, which a later rebuild overwrites.
const SudokuBoardCreator::BoardGeometry& SudokuLevelData::Geometry() const {
    const bool usable = rows > 0 && cols > 0 && rows * cols == gridSize;
    const int height = usable ? rows : 0;
    const int width = usable ? cols : 0;
    if (geometryStale || geometry.BoxHeight() != height || geometry.BoxWidth() != width) {
        geometry = SudokuBoardCreator::BoardGeometry(height, width);
        // The new geometry knows just the box shape, so the added units have to be put in again on
        // each rebuild.
        for (const auto& unit : addedUnits) geometry.AddUnit(unit);
        geometryStale = false;
    }
    return geometry;
}

void SudokuLevelData::SetAddedUnits(std::vector<std::vector<SudokuBoardCreator::BoardCell>> units) {
    addedUnits = std::move(units);
    // The box shape stays the same here, so Geometry could not notice the change without this
    // flag.
    geometryStale = true;
}

MoveOutcome SudokuLevelData::Apply(const Move& move, const MoveSettings& settings) {
    MoveOutcome outcome = MoveRules(*this, settings).Apply(move);
    // A refused move changed nothing, so it does not mark the record as changed.
    if (!outcome.IsRefused()) MarkChanged();
    return outcome;
}

MoveRefusal SudokuLevelData::RefusalOf(const Move& move, const MoveSettings& settings) const {
    return MoveRules::RefusalOf(*this, move, settings);
}

// The digit shift is kept, so a replay shows the same digits as before. The line is read into a
// local first; LoadLevelJson would empty the tables on a bad line.
void SudokuLevelData::ReplayGame() {
    undoStack.clear();
    ParsedLevel level;
    if (ParseLevelLine(levelAsset, level)) {
        ApplyLevel(level, *this);
    } else {
        // A resumed record whose line was damaged still holds its own clues
        // and solution: replay on those instead of losing the board.
        engine::Logger::Warning(
            "[SudokuLevelData] Replay keeps the stored board: its level line cannot be read");
        ClearPlayerEntries();
    }
    playedTime = 0.0f;
    currentMistakes = 0;
}

void SudokuLevelData::ReturnDefaultSettings() {
    playedTime = 0.0f;
    currentMistakes = 0;
}

// Adds the shift, wraps at the board size and moves to digits from 1: on a board of size 9, raw 7
// with shift 4 gives 11, wrapped to 2, shown as 3. The same shift for all values only renames the
// digits, so a valid solution stays valid. Callers must sort out a clue of -1 first, since it
// would come back as a digit.
int SudokuLevelData::GetBoardNumber(int rawValue) const {
    if (gridSize <= 0) return -1;
    // Positive remainder: a damaged record with a negative value still shows a digit of the board.
    const int shifted = ((rawValue + numClueRandom) % gridSize + gridSize) % gridSize;
    return shifted + 1;
}

int SudokuLevelData::GetCorrectNumber(int row, int col) const {
    // Asserts vanish in builds with NDEBUG, so callers have to make sure of the cell themselves.
    assert(IsInside(row, col));
    return GetBoardNumber(correctNumbersList[row].elements[col]);
}

// The order decides: a clue wins over whatever the player's cell holds, and a hint is reported
// before the number is compared with the solution.
CellType SudokuLevelData::GetCellType(int row, int col) const {
    assert(IsInside(row, col));
    if (defaultState[row].elements[col] != -1) return CellType::Clue;
    const CellData& cell = cellsData[row].cells[col];
    if (cell.num == -1) return CellType::Empty;
    if (cell.hasHint) return CellType::Hint;
    if (cell.num == GetCorrectNumber(row, col)) return CellType::Placed;
    return CellType::Wrong;
}

int SudokuLevelData::GetNumberToCellOutput(int row, int col) const {
    switch (GetCellType(row, col)) {
        case CellType::Clue:
            // Clues are stored raw and need the shift; the player's numbers are shown digits
            // already.
            return GetBoardNumber(defaultState[row].elements[col]);
        case CellType::Empty:
            return -1;
        default:
            return cellsData[row].cells[col].num;
    }
}

CellData& SudokuLevelData::SearchCellData(int row, int col) {
    assert(IsInside(row, col));
    return cellsData[row].cells[col];
}

const CellData& SudokuLevelData::SearchCellData(int row, int col) const {
    assert(IsInside(row, col));
    return cellsData[row].cells[col];
}

bool SudokuLevelData::CheckLevelCompleted() const {
    // With a size of 0 the loops below would find nothing wrong and report a win.
    if (!HasGame()) return false;
    for (int r = 0; r < gridSize; ++r) {
        for (int c = 0; c < gridSize; ++c) {
            const CellType type = GetCellType(r, c);
            if (type == CellType::Empty || type == CellType::Wrong) return false;
        }
    }
    return true;
}

// Answers whether the number changed. It does not protect hints or correct numbers; MoveRules
// refuses those before it calls.
bool SudokuLevelData::PlaceNumberToCellOutput(int row, int col, int number) {
    if (GetCellType(row, col) == CellType::Clue) return false;
    // -1 is how undo empties a cell again; anything else must be a digit of the board.
    if (number != -1 && !IsShownDigit(number)) return false;
    CellData& cell = SearchCellData(row, col);
    // Returns before the notes are cleared, so placing -1 on an empty cell leaves its notes. Undo
    // therefore clears them itself.
    if (number == cell.num) return false;
    ClearNotes(row, col);
    cell.num = number;
    return true;
}

// True means that a note was added. False stands both for a refused call and for a note taken off,
// so a caller that must tell them apart has to check the cell and digit first.
bool SudokuLevelData::FillNumberToCellNote(int row, int col, int number) {
    const CellType type = GetCellType(row, col);
    if (type == CellType::Clue || type == CellType::Hint || !IsShownDigit(number)) return false;
    CellData& cell = SearchCellData(row, col);
    auto& notes = cell.notesNumber;
    if (auto found = std::find(notes.begin(), notes.end(), number); found != notes.end()) {
        notes.erase(found);
        return false;
    }
    // A cell shows a number or notes, not both: a note 3 on a cell showing 5 removes the 5. The
    // solution still decides the cell's type if 5 is placed again.
    if (type == CellType::Placed || type == CellType::Wrong) cell.num = -1;
    notes.push_back(number);
    return true;
}

// False means that nothing was taken away, which lets the caller list just the cells that changed.
bool SudokuLevelData::RemoveNote(int row, int col, int number) {
    if (GetCellType(row, col) != CellType::Empty) return false;
    auto& notes = SearchCellData(row, col).notesNumber;
    auto found = std::find(notes.begin(), notes.end(), number);
    if (found == notes.end()) return false;
    notes.erase(found);
    return true;
}

void SudokuLevelData::ClearNotes(int row, int col) {
    const CellType type = GetCellType(row, col);
    if (type == CellType::Clue || type == CellType::Hint) return;
    SearchCellData(row, col).notesNumber.clear();
}

// Takes off notes and number together; clue and hint cells keep what they have.
void SudokuLevelData::RemoveNumbers(int row, int col) {
    ClearNotes(row, col);
    const CellType type = GetCellType(row, col);
    if (type == CellType::Placed || type == CellType::Wrong) SearchCellData(row, col).num = -1;
}

// Removes the clue itself, unlike RemoveNumbers. The solution value stays, so the cell becomes an
// empty one that the player can fill.
void SudokuLevelData::ClearNumber(int row, int col) {
    assert(IsInside(row, col));
    defaultState[row].elements[col] = -1;
    cellsData[row].cells[col].num = -1;
}

void SudokuLevelData::RegisterUndoAction(UndoCell undoCell) {
    undoStack.push_back(std::move(undoCell));
}

// Gives a copy of the newest entry and leaves it on the stack; RemoveLastUndoAction takes it off.
std::optional<UndoCell> SudokuLevelData::GetUndosButtonClicked() const {
    if (undoStack.empty()) return std::nullopt;
    return undoStack.back();
}

void SudokuLevelData::RemoveLastUndoAction() {
    if (!undoStack.empty()) undoStack.pop_back();
}

// The column comes before the row here, unlike in the cell methods. Swapped arguments would
// compile and clear another cell's entries.
void SudokuLevelData::RemoveAllUndoOnCell(int col, int row) {
    std::erase_if(undoStack, [&](const UndoCell& entry) { return entry.col == col && entry.row == row; });
}

std::string SudokuLevelData::ToJson() const {
    return engine::ToJsonText(*this);
}

// Reads into a local record and hands it over only once it has passed, so out ends up with a whole
// record or a default one. The shape is checked before the repair, which indexes the tables, and
// the solution after it, because the repair brings raw values into range.
bool SudokuLevelData::FromJson(std::string_view text, SudokuLevelData& out, std::string_view what) {
    const std::string_view source = what.empty() ? std::string_view("stored level record") : what;
    SudokuLevelData stored;
    if (!engine::FromJsonText(text, stored, source)) {
        out = SudokuLevelData();
        return false;
    }
    // Size 0 is a proper saved state, a record without a game. It loads with success although
    // HasGame is false for it.
    if (stored.gridSize == 0) {
        out = std::move(stored);
        return true;
    }
    if (!stored.HasConsistentTables()) {
        engine::Logger::Error("[SudokuLevelData] ", source, " is damaged: its board of size ",
                              stored.gridSize, " does not match its tables; it cannot be played");
        out = SudokuLevelData();
        return false;
    }
    if (int dropped = stored.RepairStoredValues(source); dropped > 0) {
        engine::Logger::Warning("[SudokuLevelData] ", source, ": dropped ", dropped,
                                " stored values that do not fit the board; the rest of the game is kept");
    }
    // A solution that is no grid, or clues against it, can never be won: the
    // mode that kept it starts afresh instead of offering it under Continue.
    if (!stored.IsPlayable()) {
        engine::Logger::Error("[SudokuLevelData] ", source,
                              " is damaged: its solution is not a valid grid or its clues contradict it;"
                              " it cannot be played");
        out = SudokuLevelData();
        return false;
    }
    out = std::move(stored);
    return true;
}

// Each table must have gridSize rows of gridSize entries. The methods that index by row and column
// depend on this.
bool SudokuLevelData::HasConsistentTables() const {
    // A stored record is held to the same box shapes as the level lines it came from.
    if (!SudokuBoardCreator::LevelLine::ValidBoxShape(rows, cols) || rows * cols != gridSize) return false;
    const auto elements = [](const IntGroup& group) { return group.elements.size(); };
    const auto cells = [](const CellDataGroup& group) { return group.cells.size(); };
    return IsSquare(defaultState, gridSize, elements) && IsSquare(correctNumbersList, gridSize, elements) &&
           IsSquare(cellsData, gridSize, cells);
}

// Returns how many values were replaced or dropped. The tables must have passed
// HasConsistentTables, since this indexes them and takes remainders by gridSize, which must not be
// 0.
int SudokuLevelData::RepairStoredValues(std::string_view source) {
    int dropped = 0;
    const auto repaired = [&](std::string_view field, auto stored, auto used) {
        engine::Logger::Warning("[SudokuLevelData] ", source, ": stored ", field, " ", stored,
                                " is out of range; ", used, " is used");
        ++dropped;
    };
    // The shift and the raw values are only ever read modulo the board's size;
    // bringing them into it shows the same digits and keeps their sum from
    // overflowing.
    const auto intoTheBoard = [&](std::string_view field, int& value) {
        if (value >= 0 && value < gridSize) return;
        // On a board of size 9, 13 becomes 4 and -2 becomes 7, the same places that GetBoardNumber
        // would wrap them to.
        const int used = (value % gridSize + gridSize) % gridSize;
        repaired(field, value, used);
        value = used;
    };
    intoTheBoard("numClueRandom", numClueRandom);
    for (int r = 0; r < gridSize; ++r) {
        for (int c = 0; c < gridSize; ++c) {
            intoTheBoard("solution value", correctNumbersList[r].elements[c]);
            // A value of -1 marks a cell without a clue; wrapped into the board it would turn into
            // one.
            if (defaultState[r].elements[c] != -1) intoTheBoard("clue value", defaultState[r].elements[c]);
        }
    }
    // A limit below one would end the game at its first mistake.
    if (totalMistakes < 1) {
        repaired("totalMistakes", totalMistakes, 1);
        totalMistakes = 1;
    }
    // Comes after the limit is repaired, because std::clamp needs an upper bound that is not below
    // the lower one.
    if (currentMistakes < 0 || currentMistakes > totalMistakes) {
        const int used = std::clamp(currentMistakes, 0, totalMistakes);
        repaired("currentMistakes", currentMistakes, used);
        currentMistakes = used;
    }
    if (!StoredValueRange::IsPlausibleSeconds(playedTime)) {
        repaired("playedTime", playedTime, 0);
        playedTime = 0.0f;
    }
    // Keeps the first of equal notes and the order of entry: on a board of size 9, {4, 12, 4, 1}
    // becomes {4, 1} and counts two dropped.
    const auto dropBadNotes = [&](std::vector<int>& notes) {
        std::vector<int> kept;
        for (int note : notes) {
            if (IsShownDigit(note) && std::find(kept.begin(), kept.end(), note) == kept.end()) {
                kept.push_back(note);
            } else {
                ++dropped;
            }
        }
        notes = std::move(kept);
    };
    for (int r = 0; r < gridSize; ++r) {
        // Row number and name follow from the position, so they are simply rewritten and not
        // counted as repairs.
        cellsData[r].id = r;
        cellsData[r].nameCellGroup = std::to_string(r);
        for (CellData& cell : cellsData[r].cells) {
            if (cell.num != -1 && !IsShownDigit(cell.num)) {
                cell.num = -1;
                ++dropped;
            }
            dropBadNotes(cell.notesNumber);
        }
    }
    // An entry with a bad cell, number or action goes as a whole; otherwise it stays and loses
    // just its bad notes. A number of -1 is valid, as it stands for an empty cell.
    const auto badUndo = [&](UndoCell& entry) {
        if (!IsInside(entry.row, entry.col) || (entry.number != -1 && !IsShownDigit(entry.number)) ||
            (entry.action != UndoAction::NumberCell && entry.action != UndoAction::NumbersNote)) {
            ++dropped;
            return true;
        }
        dropBadNotes(entry.numbersNote);
        return false;
    };
    std::erase_if(undoStack, badUndo);
    return dropped;
}

// Tests that the solution is a valid grid and that the clues agree with it. It works on raw
// values, because the shift changes neither answer. The tables must have the right shape already.
bool SudokuLevelData::IsPlayable() const {
    const int size = gridSize;
    if (rows <= 0 || cols <= 0 || rows * cols != size) return false;
    auto solution = [this](int row, int col) {
        return correctNumbersList[static_cast<std::size_t>(row)].elements[static_cast<std::size_t>(col)];
    };
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            const int clue = defaultState[static_cast<std::size_t>(row)].elements[static_cast<std::size_t>(col)];
            // The range test also guards the loop below, where the values serve as indexes into
            // seen.
            if (solution(row, col) < 0 || solution(row, col) >= size || (clue != -1 && clue != solution(row, col)))
                return false;
        }
    }
    // Built from the box shape alone, so units given through SetAddedUnits are not tested here.
    const SudokuBoardCreator::BoardGeometry units(rows, cols);
    for (const auto& unit : units.Units()) {
        std::vector<bool> seen(static_cast<std::size_t>(size), false);
        for (const auto& cell : unit.cells) {
            const auto value = static_cast<std::size_t>(solution(cell.row, cell.col));
            // A row, column or box has as many cells as there are values, so without a repeat each
            // value occurs exactly once.
            if (seen[value]) return false;
            seen[value] = true;
        }
    }
    return true;
}

void SudokuLevelData::ClearPlayerEntries() {
    for (auto& group : cellsData) {
        // Resets number, hint mark and notes in one go. Clues and solution lie in their own tables
        // and are not touched.
        for (CellData& cell : group.cells) cell = CellData{};
    }
}
