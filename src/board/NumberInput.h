/*
 * Holds a pad key's parts, colour sources and state, and offers them to the pad's code through
 * INumberInput. Two flags, for notes and for first-number input, decide the colours, and a third
 * says whether the key is meant to be visible. LoadContent may be called again to give the same
 * key another digit. Presses leave by two routes, the events that carry the key and the scene
 * listeners.
 */
#pragma once
// One key of the number pad: the digit (88 px), the count still missing
// below it (30 px), the notes style, the first-number style, and a fade-out
// once every cell shows the digit.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Tween.h"
#include "play/INumberInput.h"
#include "shared/IVariable.h"
#include "util/SceneEventData.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

class NumberInput : public engine::Component,
                    public INumberInput,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    static constexpr float DIGIT_SIZE = 88.0f;
    static constexpr float COUNT_SIZE = 30.0f;
    static constexpr float FADE_SECONDS = 0.2f;

    // Build sets these four parts, which sit on the key itself or on its children.
    engine::Image* bkgNumberInput = nullptr;
    engine::Label* numText = nullptr;
    engine::Label* correctNumberRemainText = nullptr;
    engine::CanvasGroup* group = nullptr;
    // Holders rather than plain colours, so that Recolor reads the current theme's value each
    // time.
    IVariable<engine::Color>* colorTextNormalMode = nullptr;
    IVariable<engine::Color>* colorTextNoteMode = nullptr;
    IVariable<engine::Color>* colorTextNumberFirstInputMode = nullptr;
    IVariable<engine::Color>* colorCount = nullptr;
    // Unlike the two pointer events below, these scene listeners are not cleared by Reset.
    SceneEventData onResetListener;
    SceneEventData onPointerDownListener;
    SceneEventData onPointerUpListener;
    bool isNoteOn = false;

    // Builds a key's look into an empty object (a pool template).
    static void Build(engine::SceneObject& key);

    void Awake() override;

    int Number() const override { return number; }
    bool IsNumberFirstInput() const override { return isNumberFirstInput; }
    engine::SceneObject& ButtonObject() override { return Object(); }
    void LoadContent(int digit) override;
    void Reset() override;
    void SetCorrectNumberRemain(int n) override;
    void SetVisible(bool visible) override;
    void NoteCellEnabled(bool on) override;
    void FirstNumberInputEnabled(bool on) override;
    void UpdateNumButtonTheme() override;
    // Sets the flag alone: the background stays as it is, and the colours follow at the next
    // Recolor.
    void VisibleNumberFirstInput(bool visible) override { isNumberFirstInput = visible; }
    engine::Event<INumberInput*>& OnPointerDownEvent() override { return pointerDown; }
    engine::Event<INumberInput*>& OnPointerUpEvent() override { return pointerUp; }

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    // Tells the wanted state, not the alpha: it is false as soon as the fade-out starts.
    bool IsShown() const { return shown; }

private:
    void Recolor();
    int number = 0;
    bool isNumberFirstInput = false;
    bool shown = true;
    // Kept so that a new fade or Reset can stop the one in progress.
    engine::Tween fade;
    engine::Event<INumberInput*> pointerDown;
    engine::Event<INumberInput*> pointerUp;
};
