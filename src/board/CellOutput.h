/*
 * Puts one grid cell behind the ICell interface, through which callers load it, fill it and colour
 * it. Reactions leave it in two ways: engine::Event lists for taps and animations, joined through
 * the Subscribe methods, and SceneEventData hooks, which CellOutputLook binds to play its tweens.
 * LoadContent has to run before digits are filled in, since it sets the position and the correct
 * digit that later calls depend on.
 */
#pragma once
// One cell view: a digit coloured by what the cell holds, or up to nine note
// digits, its part of the grid lines, taps, and the named cell animations.
// It only shows: the board applies moves to the level record and tells the
// cell what to show.
#include <vector>

#include "board/ICell.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerDownHandler.h"
#include "shared/IGameEvent.h"
#include "util/SceneEventData.h"

namespace engine {
class Label;
class Image;
}  // namespace engine
class CellBorder;
class CellNumbersNote;
class SudokuLevelData;
class SudokuLevelDataSO;

class CellOutput : public engine::Component, public ICell, public engine::IPointerDownHandler {
public:
    bool displayLogger = false;
    IGameEvent<int>* evtThemeIndexChanged = nullptr;
    engine::Label* numberText = nullptr;
    engine::Image* numberImage = nullptr;
    CellBorder* cellBorder = nullptr;
    engine::SceneObject* selectionRing = nullptr;
    // Raised last in LoadContent. The Reset inside that call raises onResetExtended earlier, so a
    // handler of that hook runs before the new type, colours and notes are in place.
    SceneEventData onLoadContentExtended;
    SceneEventData onCellAnimationStartGame;
    SceneEventData onCellAnimationCompletedGame;
    SceneEventData onCellNoteIncorrectAnimation;
    SceneEventData onResetExtended;
    // Copied from the level record by LoadContent; FillNumber compares against it to set
    // isCorrectNumber.
    int numberCorrect = 0;
    bool isCorrectNumber = false;
    int row = -1;
    int col = -1;
    // Selects the digit's text colour. LoadContent takes it from the record, and FillNumber
    // replaces it when given a number above 0.
    CellType cellType = CellType::Empty;
    // Tells whether taps are let through, not whether one happened. Reset sets it back to true, so
    // a lock has to be applied after loading.
    bool isCellClicked = true;
    CellColor* cellColor = nullptr;
    CellNumbersNote* cellNumbersNote = nullptr;
    SudokuLevelDataSO* currentLevel = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // ICell
    int GetRow() const override { return row; }
    int GetCol() const override { return col; }
    bool IsCorrectNumber() const override { return isCorrectNumber; }
    engine::SceneObject& CellObject() override { return Object(); }
    engine::RectTransform& CellRect() override;
    int NumberOnCell() const override { return numberOnCell; }
    CellColor* GetCellColor() override;
    bool CellCanClicked() const override { return isCellClicked; }
    void SetCellCanClicked(bool value) override { isCellClicked = value; }
    void SubscribeCellClicked(const CellClickedListener& listener) override {
        cellClickedAction.Subscribe(listener);
    }
    void UnsubscribeCellClicked(const CellClickedListener& listener) override {
        cellClickedAction.Unsubscribe(listener);
    }
    void SubscribeCellAnimationExtended(const CellAnimationListener& listener) override {
        cellAnimationExtended.Subscribe(listener);
    }
    void UnsubscribeCellAnimationExtended(const CellAnimationListener& listener) override {
        cellAnimationExtended.Unsubscribe(listener);
    }
    void LoadContent(int cellRow, int cellCol) override;
    void Reset() override;
    void SetLocalScale(float scale) override;
    void CellAnimation(CellAnimationName cellAnimationName) override;
    void RemoveFillNumber() override;
    void FillNumber(int number, bool undo, CellType type) override;
    void EraserCell() override;
    void SetCellColor(CellColorType cellColorType) override;
    void RemoveAllNumbersNote() override;
    void FillNumberNote(int number, bool undo, PoolsSceneBehaviour* cellOutputNotePool) override;
    const std::vector<int>& GetNumbersNote() const override;
    void SetSelectedRing(bool shown) override;

    void UpdateTheme(int currentTheme);
    void RefreshColors();
    void OnPointerDown(const engine::PointerEventData& event) override;

    std::size_t CellClickedListenerCount() const { return cellClickedAction.Count(); }
    std::size_t CellAnimationListenerCount() const { return cellAnimationExtended.Count(); }

private:
    // Finds the note component on first use and logs an error when there is none; the result can
    // be null, so callers test it.
    CellNumbersNote* Notes();
    bool HasNotes();
    void EmptyNumberInView();
    SudokuLevelData* Record() const;
    void SubscribeTheme();

    // The digit on show; an empty cell holds -1 or whatever non-positive value FillNumber was
    // given, so test for greater than 0.
    int numberOnCell = -1;
    engine::RectTransform* cellRect = nullptr;
    engine::Event<int, int> cellClickedAction;
    engine::Event<CellAnimationName> cellAnimationExtended;
};
