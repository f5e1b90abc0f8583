/*
 * Walks the player through one solving step in stages: look, why, then apply and close.
 * OnExplainClicked reads the record, asks StepFinder for a step and, if one exists and may be paid
 * for, keeps it with the candidates it was found on. ShowStage hands it to the marks and the
 * panel, and OnNextClicked moves on. The board changes only at the end, through the output's
 * PlayMove, and Close drops the step.
 */
#include "board/ExplainHint.h"

#include <algorithm>
#include <bit>

#include "board/ExplainMarks.h"
#include "board/ExplainPanel.h"
#include "board/SudokuOutput.h"
#include "board/SudokuOutputCellsSelected.h"
#include "engine/core/Logger.h"
#include "generator/StepFinder.h"
#include "puzzle/SudokuLevelData.h"
#include "puzzle/SudokuLevelDataSO.h"

using SudokuBoardCreator::CandidateGrid;
using SudokuBoardCreator::ExplainedStep;
using SudokuBoardCreator::StepFinder;

namespace {

// The record's board as the step finder reads it: numbers and notes 0-based, the
// solution beside them.
struct BoardNumbers {
    std::vector<int> numbers, solution;
    std::vector<CandidateGrid::Mask> notes;
};

// The lists are filled row by row, so position row * n + col matches the cell index a step uses.
BoardNumbers ReadBoard(const SudokuLevelData& record) {
    const int n = record.gridSize;
    BoardNumbers board;
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col) {
            const int shown = record.GetNumberToCellOutput(row, col);
            // Digit 7 becomes 6, and an empty cell becomes -1.
            board.numbers.push_back(shown > 0 ? shown - 1 : -1);
            board.solution.push_back(record.GetCorrectNumber(row, col) - 1);
            CandidateGrid::Mask notes = 0;
            // Each note digit sets bit digit - 1: notes 1 and 4 give binary 1001. The range test
            // keeps the shift within the board's digits.
            for (int digit : record.SearchCellData(row, col).notesNumber)
                if (digit >= 1 && digit <= n) notes |= CandidateGrid::Mask(1) << (digit - 1);
            board.notes.push_back(notes);
        }
    return board;
}

// The step matters only at Why, where the next click changes the board: the label then says
// whether it clears a digit or applies the step.
const char* NextKey(ExplainHint::Stage stage, const std::optional<ExplainedStep>& step) {
    if (stage == ExplainHint::Stage::Look) return "explain_button_why";
    if (stage == ExplainHint::Stage::Why)
        return step && step->kind == ExplainedStep::Kind::WrongDigit ? "explain_button_clear" : "explain_button_apply";
    return "explain_button_close";
}

}  // namespace

// A non-null result also means output is set, which ApplyStep and ApplyEliminations rely on when
// they use output without a check.
SudokuLevelData* ExplainHint::Record() const {
    if (!output || !output->currentLevelData || !output->currentLevelData->GetValue()) return nullptr;
    SudokuLevelData& record = output->currentLevelData->Current();
    return record.HasGame() ? &record : nullptr;
}

const char* ExplainHint::StageName(Stage s) {
    switch (s) {
        case Stage::Look:
            return "look";
        case Stage::Why:
            return "why";
        case Stage::NoStep:
            return "none";
        case Stage::Closed:
            break;
    }
    return "closed";
}

void ExplainHint::OnExplainClicked() {
    SudokuLevelData* record = Record();
    if (!record || stage != Stage::Closed || (output && output->IsHintPlaying())) return;
    const BoardNumbers board = ReadBoard(*record);
    const int h = record->BoxHeight(), w = record->BoxWidth();
    step = StepFinder::NextOnBoard(h, w, board.numbers, board.notes, board.solution);
    if (!step) {
        // Nothing the ladder can explain: say so, and spend nothing.
        ShowStage(Stage::NoStep);
        return;
    }
    // Payment is asked about only once a step exists, and spend runs only after the candidates are
    // stored. A refusal drops the step and leaves the stage Closed.
    if (canSpend && !canSpend()) {
        step.reset();
        return;
    }
    const CandidateGrid grid = StepFinder::BoardCandidates(h, w, board.numbers, board.notes, board.solution);
    // Copied into a member because ApplyEliminations needs the masks at a later click, when grid
    // is gone.
    candidates.assign(grid.CellCount(), 0);
    for (int cell = 0; cell < grid.CellCount(); ++cell) candidates[cell] = grid.Candidates(cell);
    if (spend) spend();
    // The marks alone on the board: the selection's colours would compete with them.
    if (output->sudokuCellsSelected) output->sudokuCellsSelected->ReturnDefaultAllCells();
    ShowStage(Stage::Look);
}

void ExplainHint::OnNextClicked() {
    switch (stage) {
        case Stage::Look:
            ShowStage(Stage::Why);
            return;
        case Stage::Why:
            if (SudokuLevelData* record = Record(); record && step) ApplyStep(*record);
            Close();
            return;
        default:
            Close();
    }
}

void ExplainHint::Close() {
    if (panel) panel->Hide();
    if (marks) marks->Clear();
    // Read before the stage is overwritten, so closing twice raises the event once.
    const bool changed = stage != Stage::Closed;
    stage = Stage::Closed;
    step.reset();
    if (changed) onStageChanged.Invoke();
}

void ExplainHint::ShowStage(Stage next) {
    stage = next;
    SudokuLevelData* record = Record();
    const int size = record ? record->gridSize : 9;
    // NoStep arrives without a step, so the texts get a default one and the marks are not shown.
    title.step = body.step = step.value_or(ExplainedStep{});
    title.size = body.size = size;
    title.part = ExplainText::Part::Title;
    body.part = next == Stage::Why ? ExplainText::Part::Why : ExplainText::Part::Look;
    if (next == Stage::NoStep) {
        title.part = ExplainText::Part::NoStepTitle;
        body.part = ExplainText::Part::NoStepBody;
    }
    if (marks && step && record)
        marks->Show(*step, size, record->BoxHeight(), record->BoxWidth(), next == Stage::Why);
    if (panel) panel->Show(title, body, NextKey(next, step));
    onStageChanged.Invoke();
}

void ExplainHint::ApplyStep(SudokuLevelData& record) {
    const int n = record.gridSize;
    // On a 9 x 9 board, cell 41 is row 4, column 5.
    const int row = step->cell / n, col = step->cell % n;
    switch (step->kind) {
        case ExplainedStep::Kind::WrongDigit:
            output->PlayMove(Move::Erase(row, col));
            break;
        case ExplainedStep::Kind::Place:
            // The step's number is 0-based, the move's digit 1-based.
            output->PlayMove(Move::Place(row, col, step->number + 1));
            break;
        case ExplainedStep::Kind::Eliminate:
            ApplyEliminations(record);
            break;
    }
}

// Each cell it strikes from keeps as notes the candidates the step was found on, less the
// struck ones: notes the player had are trimmed, an empty cell gets them written in. So
// the next explanation goes on from here instead of finding the same step again.
void ExplainHint::ApplyEliminations(SudokuLevelData& record) {
    const int n = record.gridSize;
    for (const auto& [cell, struck] : step->eliminations) {
        const int row = cell / n, col = cell % n;
        const CandidateGrid::Mask keep = cell < static_cast<int>(candidates.size()) ? candidates[cell] & ~struck : 0;
        CandidateGrid::Mask have = 0;
        for (int digit : record.SearchCellData(row, col).notesNumber)
            if (digit >= 1 && digit <= n) have |= CandidateGrid::Mask(1) << (digit - 1);
        // Only digits that differ get a move. If the candidates were 2, 5 and 7, 5 is struck and
        // the notes hold 2 and 5, the loop visits 5 and 7: 5 goes and 7 is added. Each turn takes
        // the lowest set bit, then clears it.
        for (CandidateGrid::Mask toggle = have ^ keep; toggle; toggle &= toggle - 1)
            output->PlayMove(Move::Note(row, col, std::countr_zero(toggle) + 1));
    }
}
