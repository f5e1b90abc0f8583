/*
 * Turns the board's calls into what one cell shows: digit text and colour, background, notes,
 * border and selection ring. LoadContent prepares a cell for a position by emptying it, resetting
 * its parts, copying the type and correct digit from the level record and repainting; FillNumber
 * and FillNumberNote then switch it between a digit and notes. The colour and note components are
 * looked up on first use and cached. Theme changes arrive over a shared event and end in
 * RefreshColors, the same repaint that loading uses.
 */
#include "board/CellOutput.h"

#include <string>

#include "board/CellBorder.h"
#include "board/CellColor.h"
#include "board/CellNumbersNote.h"
#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "util/StringUtility.h"

namespace {
// GetNumbersNote returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<int> NO_NOTES;
}

void CellOutput::Awake() {
    if (!evtThemeIndexChanged)
        evtThemeIndexChanged =
            SearchDataFromResourcesFolder::Get<IGameEvent<int>>(ResourcesPathGame::EVT_THEME_INDEX_CHANGE);
    if (!currentLevel)
        currentLevel =
            SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
}

void CellOutput::OnDestroy() {
    // The event would otherwise keep a callback to a destroyed cell.
    if (evtThemeIndexChanged) evtThemeIndexChanged->UnsubscribeAfterRaise({this, &CellOutput::UpdateTheme});
}

engine::RectTransform& CellOutput::CellRect() {
    if (!cellRect) cellRect = &Object().Layout();
    return *cellRect;
}

CellColor* CellOutput::GetCellColor() {
    if (!cellColor) cellColor = Object().GetComponent<CellColor>();
    if (!cellColor)
        engine::Logger::Error(
            StringUtility::ColorText("[" + Object().Name() + "] Cell Color Is Null", 230, 57, 0));
    return cellColor;
}

CellNumbersNote* CellOutput::Notes() {
    if (!cellNumbersNote) cellNumbersNote = Object().GetComponentInChildren<CellNumbersNote>(true);
    if (!cellNumbersNote)
        engine::Logger::Error(
            StringUtility::ColorText("[" + Object().Name() + "] cellNumbersNote Is Null", 230, 57, 0));
    return cellNumbersNote;
}

bool CellOutput::HasNotes() {
    CellNumbersNote* notes = Notes();
    return notes && notes->HasNotes();
}

// Being const, it reads only the cached component and does not search for it: until Notes() has
// found one, which Reset does during loading, the answer is the empty list.
const std::vector<int>& CellOutput::GetNumbersNote() const {
    return cellNumbersNote ? cellNumbersNote->GetNumbersNote() : NO_NOTES;
}

// Asks the level holder on each call instead of keeping the pointer, so a change of current level
// is followed.
SudokuLevelData* CellOutput::Record() const {
    return currentLevel ? &currentLevel->Current() : nullptr;
}

void CellOutput::SubscribeTheme() {
    if (!evtThemeIndexChanged) return;
    // Removing first keeps the cell at one subscription, however often it is loaded again.
    evtThemeIndexChanged->UnsubscribeAfterRaise({this, &CellOutput::UpdateTheme});
    evtThemeIndexChanged->SubscribeAfterRaise({this, &CellOutput::UpdateTheme});
}

void CellOutput::EmptyNumberInView() {
    if (numberText) numberText->SetText("");
    numberOnCell = -1;
    isCorrectNumber = false;
}

void CellOutput::LoadContent(int cellRow, int cellCol) {
    EmptyNumberInView();
    row = cellRow;
    col = cellCol;
    if (!currentLevel)
        currentLevel =
            SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
    // Reset comes before the record is read and the notes get their position, because it also
    // clears the notes, border and colours that the lines below set up.
    Reset();
    SudokuLevelData* record = Record();
    if (record && record->IsInside(row, col)) {
        cellType = record->GetCellType(row, col);
        numberCorrect = record->GetCorrectNumber(row, col);
    }
    RefreshColors();
    SubscribeTheme();
    SetCellColor(CellColorType::Default_BKG);
    if (CellNumbersNote* notes = Notes(); notes && record)
        notes->LoadContent(record->BoxWidth(), record->BoxHeight(), {row, col});
    if (cellBorder && record) cellBorder->SetUp(row, col, *record);
    onLoadContentExtended.Invoke();
}

void CellOutput::SetSelectedRing(bool shown) {
    if (selectionRing) selectionRing->SetActive(shown);
}

void CellOutput::Reset() {
    isCellClicked = true;
    SetSelectedRing(false);
    // Drops all animation listeners, so subscribers have to register after LoadContent or Reset,
    // not before. Tap listeners stay.
    cellAnimationExtended.Clear();
    if (CellNumbersNote* notes = Notes()) notes->Reset();
    if (cellBorder) cellBorder->Reset();
    if (CellColor* color = GetCellColor()) color->Reset();
    onResetExtended.Invoke();
}

void CellOutput::SetLocalScale(float scale) {
    Object().Layout().scale = {scale, scale};
}

void CellOutput::CellAnimation(CellAnimationName cellAnimationName) {
    switch (cellAnimationName) {
        case CellAnimationName::Begin:
            onCellAnimationStartGame.Invoke();
            break;
        case CellAnimationName::Completed:
            onCellAnimationCompletedGame.Invoke();
            break;
        case CellAnimationName::CellNoteIncorrect:
            onCellNoteIncorrectAnimation.Invoke();
            break;
        // None has no hook of its own, yet the listeners below still receive it.
        case CellAnimationName::None:
            break;
    }
    cellAnimationExtended.Raise(cellAnimationName);
}

void CellOutput::RemoveFillNumber() {
    EmptyNumberInView();
}

// Shows a digit, or empties the text for zero and below. With numberCorrect 7, a 5 is shown with
// isCorrectNumber false, while a 7 sets it to true. The type is stored before the colour is read,
// because the text colour depends on it.
void CellOutput::FillNumber(int number, bool undo, CellType type) {
    if (number <= 0) {
        if (numberText) numberText->SetText("");
        isCorrectNumber = false;
    } else {
        cellType = type;
        isCorrectNumber = number == numberCorrect;
        if (numberText)
            numberText->color =
                GetCellColor() ? cellColor->GetTextColorFromCellType(cellType) : numberText->color;
    }
    // A number shown by a player's move replaces the notes; the record has already dropped them.
    if (undo && HasNotes()) RemoveAllNumbersNote();
    // Stored as passed, so an emptied cell may hold 0 as well as -1; FillNumberNote therefore
    // tests for greater than 0.
    numberOnCell = number;
    if (numberText) numberText->SetText(number > 0 ? std::to_string(number) : "");
}

void CellOutput::EraserCell() {
    RemoveAllNumbersNote();
    EmptyNumberInView();
}

void CellOutput::SetCellColor(CellColorType cellColorType) {
    if (CellColor* color = GetCellColor()) color->SetCellColor(cellColorType);
}

void CellOutput::RemoveAllNumbersNote() {
    if (CellNumbersNote* notes = Notes()) notes->RemoveAllNumbersNote();
}

void CellOutput::FillNumberNote(int number, bool /*undo*/, PoolsSceneBehaviour* cellOutputNotePool) {
    if (displayLogger) engine::Logger::Info("[CellOutput][FillNumberToCellNote] : ", number);
    // The record's own toggle has already emptied its number.
    if (numberOnCell > 0) EmptyNumberInView();
    if (CellNumbersNote* notes = Notes()) notes->FillNumberToCellNote(number, cellOutputNotePool);
}

// A switched-off cell skips the repaint; LoadContent runs RefreshColors itself, whatever the
// cell's state.
void CellOutput::UpdateTheme(int /*currentTheme*/) {
    // Called after the raise: the colour holders on the same channel have switched.
    if (IsActiveAndEnabled()) RefreshColors();
}

void CellOutput::RefreshColors() {
    if (numberText) {
        numberText->Object().SetActive(true);
        if (GetCellColor()) numberText->color = cellColor->GetTextColorFromCellType(cellType);
    }
    if (numberImage) numberImage->Object().SetActive(false);
    if (cellColor) cellColor->RefreshTheme();
    if (cellBorder) cellBorder->RefreshTheme();
}

void CellOutput::OnPointerDown(const engine::PointerEventData& /*event*/) {
    if (isCellClicked) cellClickedAction.Raise(row, col);
}
