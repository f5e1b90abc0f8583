#pragma once
// The note area of one cell: a grid of empty slots (3 x 3 on a 9 x 9 board)
// where the note of digit d always stands in slot d - 1, whatever the order
// of entry. Labels come from the board's note pool and go back to it.
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
class GridLayout;
}  // namespace engine
class CellOutputNote;
class PoolsSceneBehaviour;

class CellNumbersNote : public engine::Component {
public:
    static constexpr int MIN_AMOUNT_NOTE_OBJS_ACTIVE = 6;

    engine::SceneObject* notesArea = nullptr;
    engine::GridLayout* notesGridLayoutGroup = nullptr;
    std::vector<engine::SceneObject*> noteEmptyObjsPlaying;
    std::vector<engine::SceneObject*> noteEmptyObjsPool;
    std::map<int, CellOutputNote*> cellsOutputNote;
    std::vector<int> numbersNote;
    std::pair<int, int> gridPosition{-1, -1};
    bool displayLogger = false;

    void LoadContent(int cols, int rows, std::pair<int, int> position);
    // Room the notes leave at the cell's edges (a killer cage's sum sits in the top left).
    void SetPadding(float left, float top, float right, float bottom);
    void Reset();
    void FillNumberToCellNote(int number, PoolsSceneBehaviour* cellOutputNotePool);
    void RemoveAllNumbersNote();
    const std::vector<int>& GetNumbersNote() const { return numbersNote; }
    bool HasNotes() const { return !numbersNote.empty(); }

private:
    void CreateNoteEmptyObjsPlaying(int count);
    void FitSlots();
    int slotCols = 0;
    int slotRows = 0;
    void HideNote(int number);
};
