#pragma once
// One cell view of the board, as the move rules, the number pad and the rule
// variants see it. The board implements it (CellOutput); the operations are
// listed in the order the board's cells offer them.
#include <vector>

#include "engine/core/Delegate.h"
#include "puzzle/CellType.h"

namespace engine {
class SceneObject;
class RectTransform;
}  // namespace engine
class PoolsSceneBehaviour;
class CellColor;

class ICell {
public:
    enum class CellColorType : int {
        Default_BKG = 0,
        MainSelected_BKG = 1,
        SubSelected_BKG = 2,
        Complete_BKG = 3,
        Highlight_BKG = 4,
        Wrong_BKG = 5
    };
    enum class CellAnimationName : int { None = 0, Begin = 1, Completed = 2, CellNoteIncorrect = 3 };

    using CellClickedListener = engine::Delegate<void(int row, int col)>;
    using CellAnimationListener = engine::Delegate<void(CellAnimationName)>;

    virtual ~ICell() = default;

    virtual int GetRow() const = 0;
    virtual int GetCol() const = 0;
    // The shown number equals the solution digit; clues count as correct.
    virtual bool IsCorrectNumber() const = 0;
    virtual engine::SceneObject& CellObject() = 0;
    virtual engine::RectTransform& CellRect() = 0;
    // The shown number; -1 when none.
    virtual int NumberOnCell() const = 0;
    virtual CellColor* GetCellColor() = 0;
    virtual bool CellCanClicked() const = 0;
    virtual void CellCanClicked(bool value) = 0;
    virtual void SubscribeCellClickedAction(const CellClickedListener& listener) = 0;
    virtual void UnsubscribeCellClickedAction(const CellClickedListener& listener) = 0;
    virtual void SubscribeCellAnimationExtended(const CellAnimationListener& listener) = 0;
    virtual void UnsubscribeCellAnimationExtended(const CellAnimationListener& listener) = 0;
    virtual void LoadContent(int row, int col) = 0;
    virtual void Reset() = 0;
    virtual void SetLocalScale(float scale) = 0;
    virtual void CellAnimation(CellAnimationName cellAnimationName) = 0;
    // Removes the shown number, in the view and in the level record.
    virtual void RemoveFillNumber() = 0;
    virtual void FillNumber(int number, bool undo, CellType cellType) = 0;
    virtual void EraserCell() = 0;
    virtual void SetCellColor(CellColorType cellColorType) = 0;
    // Hides every note (view only).
    virtual void RemoveAllNumbersNote() = 0;
    // Toggles one note digit in the view; the caller has changed the record.
    virtual void FillNumberNote(int number, bool undo, PoolsSceneBehaviour* cellOutputNotePool) = 0;
};

// The board's cells: [row][column].
using CellGrid = std::vector<std::vector<ICell*>>;
