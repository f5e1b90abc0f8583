#pragma once
// What the board, the selection, the animations and the rule variants know of
// one cell view. A cell view only shows; the board's move handlers apply each
// move to the level record and redraw the views from the outcome, so record
// and views hold the same number and the same notes.
#include <vector>

#include "engine/core/Delegate.h"
#include "puzzle/CellType.h"

namespace engine {
class SceneObject;
class RectTransform;
}  // namespace engine
class CellColor;
class PoolsSceneBehaviour;

class ICell {
public:
    enum class CellColorType : int {
        Default_BKG = 0,
        MainSelected_BKG = 1,
        SubSelected_BKG = 2,
        Complete_BKG = 3,
        Highlight_BKG = 4,
        Wrong_BKG = 5,
    };
    enum class CellAnimationName : int { None = 0, Begin = 1, Completed = 2, CellNoteIncorrect = 3 };

    using CellClickedListener = engine::Delegate<void(int, int)>;
    using CellAnimationListener = engine::Delegate<void(CellAnimationName)>;

    virtual ~ICell() = default;

    virtual int GetRow() const = 0;
    virtual int GetCol() const = 0;
    virtual bool IsCorrectNumber() const = 0;
    virtual engine::SceneObject& CellObject() = 0;
    virtual engine::RectTransform& CellRect() = 0;
    // -1 when the cell shows no number (empty, or notes).
    virtual int NumberOnCell() const = 0;
    virtual CellColor* GetCellColor() = 0;
    virtual bool CellCanClicked() const = 0;
    virtual void SetCellCanClicked(bool value) = 0;
    virtual void SubscribeCellClicked(const CellClickedListener& listener) = 0;
    virtual void UnsubscribeCellClicked(const CellClickedListener& listener) = 0;
    virtual void SubscribeCellAnimationExtended(const CellAnimationListener& listener) = 0;
    virtual void UnsubscribeCellAnimationExtended(const CellAnimationListener& listener) = 0;

    virtual void LoadContent(int row, int col) = 0;
    virtual void Reset() = 0;
    virtual void SetLocalScale(float scale) = 0;
    virtual void CellAnimation(CellAnimationName cellAnimationName) = 0;
    virtual void RemoveFillNumber() = 0;
    virtual void FillNumber(int number, bool undo, CellType cellType) = 0;
    virtual void EraserCell() = 0;
    virtual void SetCellColor(CellColorType cellColorType) = 0;
    virtual void RemoveAllNumbersNote() = 0;
    virtual void FillNumberNote(int number, bool undo, PoolsSceneBehaviour* cellOutputNotePool) = 0;

    // The note digits shown, in the order they were entered.
    virtual const std::vector<int>& GetNumbersNote() const = 0;
    // The selected cell's accent ring, kept over every background colour.
    virtual void SetSelectedRing(bool /*shown*/) {}
};
