/*
 * Plays a cell's entry, glow, shake and exit as tweens. BindTo ties the entry and glows to the
 * hooks of a CellOutput, while the shake and exit are called directly. Loading hides the cell, the
 * start animation pops it in, and the exit shrinks and fades it. A handle is kept for each kind of
 * motion, so a new animation can stop the one before it.
 */
#include "board/CellOutputLook.h"

#include "board/CellColor.h"
#include "board/CellOutput.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sequence.h"
#include "engine/ui/Tweens.h"

// The hooks capture this, so the look must still exist whenever the output raises one of them.
void CellOutputLook::BindTo(CellOutput& output) {
    cell = &output;
    output.onLoadContentExtended.Bind([this] { HideUntilBegin(); });
    output.onCellAnimationStartGame.Bind([this] { PlayBegin(); });
    output.onCellAnimationCompletedGame.Bind([this] { PlayCompleted(); });
    output.onCellNoteIncorrectAnimation.Bind([this] { PlayNoteIncorrect(); });
}

void CellOutputLook::HideUntilBegin() {
    // An exit still running belongs to the last game: it must neither shrink
    // nor reset the cell that now serves the new one.
    alphaTween.Kill();
    scaleTween.Kill();
    if (group) group->alpha = 0.0f;
}

void CellOutputLook::PlayBegin() {
    alphaTween.Kill();
    scaleTween.Kill();
    engine::SceneObject& object = Object();
    // The size to end at is the layout's current scale, with 1 used for zero or less: at 0.5 the
    // cell starts at 0.425 and grows back to 0.5.
    const float rest = object.Layout().scale.x > 0 ? object.Layout().scale.x : 1.0f;
    object.Layout().scale = {rest * BEGIN_SCALE, rest * BEGIN_SCALE};
    scaleTween = engine::Tweens::Scale(object, rest, BEGIN_SECONDS).SetEase(engine::Ease::OutBack);
    if (group) {
        group->alpha = 0.0f;
        alphaTween = engine::Tweens::Fade(*group, 1.0f, BEGIN_SECONDS);
    }
}

void CellOutputLook::Glow(int colorType) {
    CellColor* color = cell ? cell->GetCellColor() : nullptr;
    engine::Image* bkg = color ? color->GetCellBkg() : nullptr;
    // With no bound cell, colour component or background there is nothing to tint, and the request
    // is dropped.
    if (!bkg) return;
    glowTween.Kill();
    const engine::Color flash = color->ColorOf(static_cast<ICell::CellColorType>(colorType));
    engine::Sequence sequence(&bkg->Object());
    sequence.Append(engine::Tweens::ColorTo(*bkg, flash, GLOW_SECONDS)).AppendCallback([color, bkg] {
        // Back to whatever the selection has painted meanwhile.
        engine::Tweens::ColorTo(*bkg, color->ColorOf(color->CurrentColorType()), GLOW_SECONDS);
    });
    glowTween = sequence.Handle();
}

void CellOutputLook::PlayCompleted() {
    Glow(static_cast<int>(ICell::CellColorType::Complete_BKG));
}

void CellOutputLook::PlayNoteIncorrect() {
    Glow(static_cast<int>(ICell::CellColorType::Wrong_BKG));
}

void CellOutputLook::PlayWrongShake() {
    if (!content) return;
    shakeTween.Kill(true);
    shakeTween = engine::Tweens::Shake(*content, SHAKE_STRENGTH, SHAKE_SECONDS);
}

void CellOutputLook::PlayExit(float delay, std::function<void()> faded) {
    glowTween.Kill();
    alphaTween.Kill();
    scaleTween.Kill();
    engine::SceneObject& object = Object();
    const float rest = object.Layout().scale.x;
    scaleTween = engine::Tweens::Scale(object, rest * BEGIN_SCALE, FADE_SECONDS)
                     .SetDelay(delay)
                     .SetEase(engine::Ease::InQuad);
    // Without a group nothing can fade, so the callback runs at once, without waiting for the
    // delay or the shrink.
    if (!group) {
        if (faded) faded();
        return;
    }
    alphaTween =
        engine::Tweens::Fade(*group, 0.0f, FADE_SECONDS).SetDelay(delay).OnComplete(std::move(faded));
}
