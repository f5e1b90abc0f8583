#pragma once
// One digit button of the number pad, as the pad's logic (SudokuInput) sees
// it. The board implements it (NumberInput) with its look: the digit, the
// remaining count below it, the notes and first-number styles.
#include "engine/core/Event.h"

namespace engine {
class SceneObject;
}

class INumberInput {
public:
    virtual ~INumberInput() = default;

    virtual int Number() const = 0;
    virtual bool IsNumberFirstInput() const = 0;
    virtual engine::SceneObject& ButtonObject() = 0;

    // Reset(), then show `number`.
    virtual void LoadContent(int number) = 0;
    // Normal style, no first-number state, its own listeners dropped.
    virtual void Reset() = 0;
    // Shows n, or nothing when n <= 0.
    virtual void SetCorrectNumberRemain(int n) = 0;
    // A digit every cell already shows is hidden (the style fades it out).
    virtual void SetVisible(bool visible) = 0;
    virtual void NoteCellEnabled(bool notesOn) = 0;
    virtual void FirstNumberInputEnabled(bool firstNumberOn) = 0;
    virtual void UpdateNumButtonTheme() = 0;
    virtual void VisibleNumberFirstInput(bool visible) = 0;

    // Raised with the button itself when the pointer goes down or up on it.
    virtual engine::Event<INumberInput*>& OnPointerDownEvent() = 0;
    virtual engine::Event<INumberInput*>& OnPointerUpEvent() = 0;
};
