/*
 * Swells and fades the hint's disc once, then tells the caller and the listeners and switches the
 * object off.
 */
#include "board/HintEffectAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sequence.h"
#include "engine/ui/Tweens.h"

void HintEffectAnimation::Play(std::function<void()> callBack) {
    engine::SceneObject& object = Object();
    object.SetAsLastSibling();
    // A reused object still has scale 1.15 and alpha 0 from its last run, so both start values are
    // set again.
    object.Layout().scale = {0.4f, 0.4f};
    if (glow) glow->color.a = 0.9f;
    engine::Sequence sequence(&object);
    sequence.Append(engine::Tweens::Scale(object, 1.15f, animDuration).SetEase(engine::Ease::OutCubic));
    if (glow) sequence.Join(engine::Tweens::Fade(*glow, 0.0f, animDuration).SetEase(engine::Ease::InQuad));
    sequence.AppendCallback([this, callBack = std::move(callBack)] {
        if (callBack) callBack();
        onFinishAnimation.Invoke();
        Object().SetActive(false);  // free for its pool again
    });
    tween = sequence.Handle();
}
