#include "ui/UIPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UiRoot.h"

engine::CanvasGroup& UIPopup::Group() {
    if (!group) group = Object().GetComponent<engine::CanvasGroup>();
    if (!group) group = &Object().AddComponent<engine::CanvasGroup>();
    return *group;
}

bool UIPopup::IsVisible() const {
    return group && group->alpha > 0.0f;
}

void UIPopup::Awake() {
    engine::CanvasGroup& closed = Group();
    closed.alpha = 0.0f;
    closed.interactable = false;
    closed.blocksRaycasts = false;
}

void UIPopup::Start() {
    Initialize();
    MoveAnim(beginMove, 0.0f, 0.0f, 0.0f, nullptr);
    DeactivateContentAfterLayout();
}

// The content is laid out once while it is on, then goes off until the popup
// opens. A popup opened before its start keeps its content.
void UIPopup::DeactivateContentAfterLayout() {
    if (!animContainer || IsVisible()) return;
    if (engine::UiRoot* canvas = engine::UiRoot::Of(Object())) canvas->UpdateLayout();
    animContainer->SetActive(false);
}

void UIPopup::Initialize() {
    onInitializeExtended.Invoke();
}
void UIPopup::ShowExtended(const std::any&) {
    onShowImmediateExtended.Invoke();
}
void UIPopup::HideExtended() {
    onHideImmediateExtended.Invoke();
}
void UIPopup::ShowPopupFinishAnimation() {
    onShowFinishAnimationExtended.Invoke();
}
void UIPopup::HidePopupFinishAnimation() {
    onHideFinishAnimationExtended.Invoke();
}

void UIPopup::Show(const std::any& param) {
    if (animContainer) animContainer->SetActive(true);
    CatchTapsWhileOpening();
    switch (animType) {
        case AnimType::Move:
            MoveAnim(centerMove, 1.0f, animDuration, delayed, [this] { ShowPopupFinishAnimation(); });
            break;
        case AnimType::Fade:
            FadeAnim(1.0f, animDuration, delayed, [this] { ShowPopupFinishAnimation(); });
            break;
        case AnimType::Zoom:
        case AnimType::None:
            SetShownAtOnce(true);
            break;
    }
    ShowExtended(param);
}

void UIPopup::HideAnimation() {
    StopActingWhileClosing();
    switch (animType) {
        case AnimType::Move:
            MoveAnim(endMove, 0.0f, animDuration, delayed, [this] { HidePopupFinishAnimation(); });
            break;
        case AnimType::Fade:
            FadeAnim(0.0f, animDuration, delayed, [this] { HidePopupFinishAnimation(); });
            break;
        case AnimType::Zoom:
        case AnimType::None:
            SetShownAtOnce(false);
            break;
    }
    HideExtended();
}

// A popup often opens in the middle of quick play (the mistake that reaches
// the limit): from its first frame on it takes the taps meant for the board
// and the pad below, while its own buttons wait until it has faded in.
void UIPopup::CatchTapsWhileOpening() {
    engine::CanvasGroup& opening = Group();
    opening.blocksRaycasts = true;
    opening.interactable = false;
}

// A second tap on the button that closed the popup must not answer it again
// ("Keep playing" twice would take back two mistakes): its buttons stop at
// once, and it goes on swallowing taps until it has faded out.
void UIPopup::StopActingWhileClosing() {
    Group().interactable = false;
}

// Without an animation the popup is simply there or gone.
void UIPopup::SetShownAtOnce(bool shown) {
    KillAnimation();
    engine::CanvasGroup& at = Group();
    at.alpha = shown ? 1.0f : 0.0f;
    at.interactable = shown;
    at.blocksRaycasts = shown;
}

void UIPopup::KillAnimation() {
    for (engine::Tween& tween : popupAnimTweens) tween.Kill();
    popupAnimTweens.clear();
}

void UIPopup::TweenOpacity(float valueAlpha, float duration, float delay) {
    engine::Tween fade =
        engine::Tweens::Fade(Group(), valueAlpha, duration).SetDelay(delay).OnComplete([this] {
            engine::CanvasGroup& done = Group();
            const bool visible = done.alpha >= 1.0f;
            done.interactable = visible;
            done.blocksRaycasts = visible;
            popupAnimTweens.clear();
        });
    popupAnimTweens.push_back(fade);
}

// A new show or hide replaces the one still running: otherwise a quick
// close-after-open would let the old fade fight the new one and run the
// show's finish step after the popup has started to close.
void UIPopup::MoveAnim(engine::Vec2 targetPosition, float valueAlpha, float duration, float delay,
                       Callback callBack) {
    KillAnimation();
    TweenOpacity(valueAlpha, duration, delay);
    if (animContainer)
        popupAnimTweens.push_back(
            engine::Tweens::AnchorPos(*animContainer, targetPosition, animDuration).SetDelay(delay));
    ScheduleFinish(std::move(callBack));
}

void UIPopup::FadeAnim(float valueAlpha, float duration, float delay, Callback callBack) {
    KillAnimation();
    TweenOpacity(valueAlpha, duration, delay);
    ScheduleFinish(std::move(callBack));
}

void UIPopup::ScheduleFinish(Callback callBack) {
    if (pendingFinish) StopRoutine(pendingFinish);
    pendingFinish =
        StartRoutine(FinishAfter(rangeFinishAnimation * (animDuration + delayed), std::move(callBack)));
}

engine::Routine UIPopup::FinishAfter(float seconds, Callback callBack) {
    co_await engine::WaitSeconds{seconds};
    pendingFinish = 0;
    if (callBack) callBack();
}
