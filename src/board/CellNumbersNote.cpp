/*
 * Shows the small candidate digits of one cell. LoadContent sizes the grid and prepares one slot
 * object per digit; FillNumberToCellNote then toggles a digit, borrowing a label from the shared
 * pool and placing it in that digit's slot. The map of labels and the list of numbers describe the
 * same notes and must change together. Slots belong to the cell and are reused, while labels go
 * back to the pool by being switched off.
 */
#include "board/CellNumbersNote.h"

#include <algorithm>

#include "board/CellOutputNote.h"
#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/GridLayout.h"
#include "ui/PoolsSceneBehaviour.h"

void CellNumbersNote::LoadContent(int cols, int rows, std::pair<int, int> position) {
    gridPosition = position;
    slotCols = cols;
    slotRows = rows;
    FitSlots();
    CreateNoteEmptyObjsPlaying(cols * rows);
}

void CellNumbersNote::SetPadding(float left, float top, float right, float bottom) {
    if (!notesGridLayoutGroup) return;
    notesGridLayoutGroup->padding = {left, top, right, bottom};
    // The slot size depends on the padding; before LoadContent has set the counts, FitSlots
    // returns without doing anything.
    FitSlots();
}

void CellNumbersNote::FitSlots() {
    if (!notesGridLayoutGroup || !notesArea || slotCols <= 0 || slotRows <= 0) return;
    const engine::Vec2 size = notesArea->Layout().sizeDelta;
    const auto& padding = notesGridLayoutGroup->padding;
    notesGridLayoutGroup->columns = slotCols;
    // An area 100 wide with padding 8 on both sides and 3 columns gives slots of 84 / 3 = 28.
    notesGridLayoutGroup->cellSize = {(size.x - padding.left - padding.right) / static_cast<float>(slotCols),
                                      (size.y - padding.top - padding.bottom) / static_cast<float>(slotRows)};
}

void CellNumbersNote::CreateNoteEmptyObjsPlaying(int count) {
    // Only the list of slots in use is emptied; the objects stay in noteEmptyObjsPool and are
    // taken from there again before new ones are added.
    noteEmptyObjsPlaying.clear();
    if (!notesArea) return;
    for (int index = 0; index < count; ++index) {
        engine::SceneObject* slot = nullptr;
        if (index < static_cast<int>(noteEmptyObjsPool.size())) {
            slot = noteEmptyObjsPool[static_cast<std::size_t>(index)];
        } else {
            slot = &notesArea->AddChild("note_obj");
            noteEmptyObjsPool.push_back(slot);
        }
        slot->SetActive(true);
        noteEmptyObjsPlaying.push_back(slot);
    }
}

void CellNumbersNote::HideNote(int number) {
    auto found = cellsOutputNote.find(number);
    if (found == cellsOutputNote.end()) return;
    // Switched off, the label is free for the pool again.
    if (found->second) found->second->Object().SetActive(false);
    cellsOutputNote.erase(found);
    // The number leaves the list along with its label, so that the list never names a hidden note.
    numbersNote.erase(std::remove(numbersNote.begin(), numbersNote.end(), number), numbersNote.end());
}

// Works as a toggle: a second call with the same number removes the note. Digit n uses slot n - 1,
// so with 9 slots 1 to 9 are accepted and 0 or 10 is ignored.
void CellNumbersNote::FillNumberToCellNote(int number, PoolsSceneBehaviour* cellOutputNotePool) {
    if (number < 1 || number - 1 >= static_cast<int>(noteEmptyObjsPlaying.size())) return;
    const bool shown = cellsOutputNote.count(number) > 0;
    if (displayLogger) engine::Logger::Info("Fill Cell Note : ", number, "--", shown ? "True" : "False");
    if (shown) {
        HideNote(number);
        return;
    }
    CellOutputNote* note = nullptr;
    if (cellOutputNotePool)
        note = cellOutputNotePool->GetObjectPool<CellOutputNote>(
            *noteEmptyObjsPlaying[static_cast<std::size_t>(number - 1)]);
    if (displayLogger) engine::Logger::Info("Cell Note Is Null ", note ? "False" : "True");
    // Nothing has been recorded yet, so without a pool or a free label the digit simply stays
    // unshown.
    if (!note) return;
    note->Object().Layout().Stretch();
    note->SetNumber(number);
    cellsOutputNote[number] = note;
    numbersNote.push_back(number);
}

void CellNumbersNote::RemoveAllNumbersNote() {
    if (cellsOutputNote.empty()) {
        numbersNote.clear();
        return;
    }
    // Counts through digits instead of walking the map, because HideNote erases from the map as it
    // goes.
    for (int digit = 1; digit <= static_cast<int>(noteEmptyObjsPlaying.size()); ++digit) HideNote(digit);
    // Labels beyond the slots in use (a smaller board after a bigger one) go too.
    for (auto& [digit, note] : cellsOutputNote)
        if (note) note->Object().SetActive(false);
    cellsOutputNote.clear();
    numbersNote.clear();
}

void CellNumbersNote::Reset() {
    // Slots below the minimum stay active for the next use. Until LoadContent runs again the list
    // of slots in use is empty, so FillNumberToCellNote refuses every number.
    for (std::size_t i = MIN_AMOUNT_NOTE_OBJS_ACTIVE; i < noteEmptyObjsPool.size(); ++i)
        noteEmptyObjsPool[i]->SetActive(false);
    RemoveAllNumbersNote();
    noteEmptyObjsPlaying.clear();
    cellsOutputNote.clear();
}
