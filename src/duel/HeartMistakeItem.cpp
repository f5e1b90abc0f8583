/*
 * Switches a heart between whole and broken, with the broken flag deciding whether a break may
 * play.
 */
#include "duel/HeartMistakeItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"

void HeartMistakeItem::KillTweens() {
    swell.Kill();
    shake.Kill();
    fade.Kill();
}

void HeartMistakeItem::ShowWhole() {
    KillTweens();
    broken = false;
    Object().Layout().scale = {1.0f, 1.0f};
    if (heartImage) heartImage->color.a = 1.0f;
}

void HeartMistakeItem::PlayBreak() {
    // A heart already broken ignores further calls until ShowWhole clears the flag.
    if (broken) return;
    broken = true;
    KillTweens();
    engine::SceneObject& object = Object();
    // Grows to 1.35 in 0.14 seconds, then shrinks to 0.85 in 0.21, filling the 0.35 of
    // BREAK_SECONDS.
    swell = engine::Tweens::Scale(object, 1.35f, BREAK_SECONDS * 0.4f)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([&object] {
                    engine::Tweens::Scale(object, 0.85f, BREAK_SECONDS * 0.6f).SetEase(engine::Ease::InQuad);
                });
    shake = engine::Tweens::Shake(object, 10.0f, BREAK_SECONDS);
    if (heartImage) fade = engine::Tweens::Fade(*heartImage, BROKEN_ALPHA, BREAK_SECONDS).SetDelay(0.1f);
}
