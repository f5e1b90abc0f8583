/*
 * Runs one sticker at a time through pop, hold and fade. DisplayEmotion starts both tweens
 * together, the fade with a delay, and the end of the fade calls Reset, which hides the sticker
 * and forgets the emotion.
 */
#include "duel/EmotionDisplay.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/AudioService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ease.h"
#include "engine/ui/SpriteSheetPlayer.h"
#include "engine/ui/Tweens.h"

void EmotionDisplay::KillTweens() {
    pop.Kill();
    fade.Kill();
}

void EmotionDisplay::LoadContent() {
    Reset();
}

void EmotionDisplay::Reset() {
    KillTweens();
    showing.reset();
    if (emotionSprite) emotionSprite->Stop();
    if (rectEmotion) rectEmotion->SetActive(false);
}

void EmotionDisplay::DisplayEmotion(const EmotionData& emotion) {
    // The sound comes before the check, so it plays even without a sticker to show.
    engine::AudioService::Get().PlayClip(emotion.emotionSound);
    if (!emotionSprite || !rectEmotion) return;
    // The old fade must go first, or its end would hide the new emotion.
    KillTweens();
    showing = emotion;
    rectEmotion->SetActive(true);
    rectEmotion->Layout().scale = {0.4f, 0.4f};
    if (group) group->alpha = 1.0f;
    pop = engine::Tweens::Scale(*rectEmotion, 1.0f, POP_SECONDS).SetEase(engine::Ease::OutBack);
    // The fade starts at 0.2 + 1.8 = 2.0 seconds and ends at 2.3.
    if (group)
        fade = engine::Tweens::Fade(*group, 0.0f, FADE_SECONDS)
                   .SetDelay(POP_SECONDS + SHOW_SECONDS)
                   .OnComplete([this] { Reset(); });
    emotionSprite->frames = emotion.emotionSpriteSheet;
    emotionSprite->Stop();
    emotionSprite->Play();
}
