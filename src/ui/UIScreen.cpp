/*
 * Fades a screen's canvas group in or out, with one hook as the fade starts and another, followed
 * by the caller's callback, when it ends. Show and Hide both go through FadeTo, and animTween
 * holds the one fade in progress.
 */
#include "ui/UIScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tweens.h"

engine::CanvasGroup& UIScreen::Group() {
    if (!group) group = Object().GetComponent<engine::CanvasGroup>();
    if (!group) group = &Object().AddComponent<engine::CanvasGroup>();
    return *group;
}

void UIScreen::Initialize() {
    onInitializeExtended.Invoke();
}

void UIScreen::Show(Callback callBack) {
    // Set before the hook, so a handler that asks IsShown gets the new state although the fade has
    // yet to start.
    shown = true;
    OnShowImmediateExtended.Invoke();
    FadeTo(1.0f, 0.0f, OnShowFinishAnimationExtended, std::move(callBack));
}

void UIScreen::Hide(Callback callBack) {
    shown = false;
    OnHideImmediateExtended.Invoke();
    FadeTo(0.0f, 1.0f, OnHideFinishAnimationExtended, std::move(callBack));
}

void UIScreen::Back() {
    OnBackExtendEvent.Invoke();
}

void UIScreen::FadeTo(float alpha, float restartFrom, const engine::SceneHook<>& finished,
                      Callback callBack) {
    engine::CanvasGroup& canvasGroup = Group();
    if (animTween.IsActive()) {
        // An interrupted fade starts over from the far end, so every fade has
        // the same length and the finish step always follows.
        animTween.Kill();
        // A show cut off at 0.4 by a hide jumps to 1 and fades to 0 from there.
        canvasGroup.alpha = restartFrom;
    }
    // The hook is captured by reference; both callers pass a member of this screen, so it lives as
    // long as the screen.
    animTween = engine::Tweens::Fade(canvasGroup, alpha, animDuration)
                    .OnComplete([this, &finished, callBack = std::move(callBack)] {
                        engine::CanvasGroup& done = Group();
                        const bool visible = done.alpha >= 1.0f;
                        done.interactable = visible;
                        done.blocksRaycasts = visible;
                        // Cleared before the hook and callback, so a fade they start is neither
                        // taken for an interruption nor wiped afterwards.
                        animTween = {};
                        finished.Invoke();
                        if (callBack) callBack();
                    });
}

void UIScreen::FinishAnimation() {
    if (animTween.IsActive()) animTween.Kill(true);
}
