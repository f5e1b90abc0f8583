/*
 * Builds one key of the number pad and keeps its look in step with its modes. Build adds the parts
 * to an empty object and wires them up, Awake fills in the colour holders, and LoadContent gives
 * the key its digit. After that the mode methods change a flag and let Recolor work out the
 * colours, while presses go out through an event that carries the key and a scene listener that
 * does not. The part pointers are tested before use, so a key may lack some of them.
 */
#include "board/NumberInput.h"

#include <string>

#include "board/BoardColorPaths.h"
#include "board/BoardTheme.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "shared/SearchDataFromResourcesFolder.h"

namespace {

IVariable<engine::Color>* Holder(const char* path) {
    return BoardTheme::Holder(path);
}

engine::Label& AddLabel(engine::SceneObject& parent, const char* name, float size) {
    engine::SceneObject& object = parent.AddChild(name);
    auto& label = object.AddComponent<engine::Label>();
    label.fontSize = size;
    label.wrap = false;
    label.richText = false;
    return label;
}

}  // namespace

void NumberInput::Build(engine::SceneObject& key) {
    // The same measures as KEY_WIDTH and PAD_HEIGHT in GameScreenView; change them together.
    key.Layout().sizeDelta = {112.0f, 220.0f};
    auto& keyGroup = key.AddComponent<engine::CanvasGroup>();
    engine::SceneObject& bkgObject = key.AddChild("bkg");
    bkgObject.Layout().Stretch(4, 8, 4, 8);
    auto& bkg = bkgObject.AddComponent<engine::Image>();
    bkg.cornerRadius = 24.0f;
    // The locked key of first-number input: filled with the accent, the
    // strongest state of the pad, so it is found at a glance.
    BoardTheme::Tint(bkg, BoardColorPaths::ACCENT);
    bkgObject.SetActive(false);
    // The whole key takes the tap, not only the glyph.
    auto& hit = key.AddComponent<engine::Image>();
    hit.color = engine::Color{0, 0, 0, 0};

    auto& digit = AddLabel(key, "digit", DIGIT_SIZE);
    digit.Object().Layout().Stretch(0, 20, 0, 60);
    auto& count = AddLabel(key, "count", COUNT_SIZE);
    count.Object().Layout().anchorMin = {0.0f, 1.0f};
    count.Object().Layout().anchorMax = {1.0f, 1.0f};
    count.Object().Layout().pivot = {0.5f, 1.0f};
    count.Object().Layout().anchoredPosition = {0.0f, -48.0f};
    count.Object().Layout().sizeDelta = {0.0f, 40.0f};

    auto& input = key.AddComponent<NumberInput>();
    input.bkgNumberInput = &bkg;
    input.numText = &digit;
    input.correctNumberRemainText = &count;
    input.group = &keyGroup;
}

// Only holders that are still null are filled, so a colour source set beforehand is kept.
void NumberInput::Awake() {
    if (!colorTextNormalMode) colorTextNormalMode = Holder(BoardColorPaths::ACCENT);
    if (!colorTextNoteMode) colorTextNoteMode = Holder(BoardColorPaths::TEXT_SECONDARY);
    if (!colorTextNumberFirstInputMode) colorTextNumberFirstInputMode = Holder(BoardColorPaths::ON_ACCENT);
    if (!colorCount) colorCount = Holder(BoardColorPaths::TEXT_SECONDARY);
}

// Reset comes first and clears the pointer events, so whoever wants this key's presses has to
// subscribe after this call.
void NumberInput::LoadContent(int digit) {
    Reset();
    number = digit;
    if (numText) numText->SetText(std::to_string(digit));
}

void NumberInput::Reset() {
    isNoteOn = false;
    isNumberFirstInput = false;
    pointerDown.Clear();
    pointerUp.Clear();
    if (bkgNumberInput) bkgNumberInput->Object().SetActive(false);
    // Killed before the alpha is set, or a fade still running would go on changing it.
    fade.Kill();
    shown = true;
    if (group) {
        group->alpha = 1.0f;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    Recolor();
    onResetListener.Invoke();
}

// A count of 3 shows "3"; zero and negative counts show an empty text.
void NumberInput::SetCorrectNumberRemain(int n) {
    if (correctNumberRemainText) correctNumberRemainText->SetText(n > 0 ? std::to_string(n) : "");
}

void NumberInput::SetVisible(bool visible) {
    // A repeated call must not restart the fade.
    if (visible == shown) return;
    shown = visible;
    if (!group) return;
    // Input switches at once while the alpha takes FADE_SECONDS, so a key that is fading out
    // already ignores taps.
    group->interactable = visible;
    group->blocksRaycasts = visible;
    fade.Kill();
    fade = engine::Tweens::Fade(*group, visible ? 1.0f : 0.0f, FADE_SECONDS);
}

void NumberInput::NoteCellEnabled(bool on) {
    isNoteOn = on;
    isNumberFirstInput = false;
    // Notes mode shrinks the digit from 88 to 66.
    if (numText) numText->fontSize = on ? DIGIT_SIZE * 0.75f : DIGIT_SIZE;
    Recolor();
}

// Leaves isNoteOn alone, so switching this off in notes mode brings the notes colour back.
void NumberInput::FirstNumberInputEnabled(bool on) {
    if (bkgNumberInput) bkgNumberInput->Object().SetActive(on);
    isNumberFirstInput = on;
    Recolor();
}

void NumberInput::UpdateNumButtonTheme() {
    // Every state takes the new theme's colours, the locked one too.
    Recolor();
}

// First-number input outranks notes, and notes outrank the normal style; the count knows only the
// first-number colour and its own. The colours are copied, not bound, so a changed flag or theme
// shows only after another call. A null holder leaves the colour as it was.
void NumberInput::Recolor() {
    IVariable<engine::Color>* digitColor = isNumberFirstInput ? colorTextNumberFirstInputMode
                                           : isNoteOn         ? colorTextNoteMode
                                                              : colorTextNormalMode;
    IVariable<engine::Color>* countColor = isNumberFirstInput ? colorTextNumberFirstInputMode : colorCount;
    if (numText && digitColor) numText->color = digitColor->GetValue();
    if (correctNumberRemainText && countColor) correctNumberRemainText->color = countColor->GetValue();
}

void NumberInput::OnPointerDown(const engine::PointerEventData& /*event*/) {
    pointerDown.Raise(this);
    onPointerDownListener.Invoke();
}

void NumberInput::OnPointerUp(const engine::PointerEventData& /*event*/) {
    pointerUp.Raise(this);
    onPointerUpListener.Invoke();
}
