#pragma once
// One popup: a dimmed backdrop and a card (animContainer) that fade or slide
// in and out. Game popups derive from it and add their content in the
// overridable steps; ShowExtended receives what the opener handed over.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneHook.h"
#include "engine/ui/Tween.h"

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine
class UIPopupContainer;

class UIPopup : public engine::Component {
public:
    using Callback = std::function<void()>;
    enum class AnimType { Fade = 0, Zoom = 1, Move = 2, None = 3 };

    UIPopupContainer* popupContainer = nullptr;
    std::string popupName;
    bool preventClosePopupByESCClicked = false;
    bool showBanner = true;
    float animDuration = 0.2f;
    float delayed = 0.0f;
    float rangeFinishAnimation = 0.8f;
    AnimType animType = AnimType::Fade;
    engine::SceneObject* animContainer = nullptr;
    engine::Vec2 beginMove{-600.0f, 0.0f};
    engine::Vec2 centerMove{0.0f, 0.0f};
    engine::Vec2 endMove{-600.0f, 0.0f};
    engine::SceneHook<> onInitializeExtended;
    engine::SceneHook<> onShowImmediateExtended;
    engine::SceneHook<> onShowFinishAnimationExtended;
    engine::SceneHook<> onHideImmediateExtended;
    engine::SceneHook<> onHideFinishAnimationExtended;
    std::vector<engine::Tween> popupAnimTweens;

    const std::string& PopupName() const { return popupName; }
    bool PreventClosePopupByESCClicked() const { return preventClosePopupByESCClicked; }
    bool IsShowBanner() const { return showBanner; }
    float GetAnimDuration() const { return animDuration + delayed; }

    // Closed and invisible from the moment it is made, not only from its
    // first frame on.
    void Awake() override;
    // The start step.
    void Start() override;
    virtual void Initialize();
    virtual void ShowExtended(const std::any& param);
    virtual void HideExtended();
    virtual void ShowPopupFinishAnimation();
    virtual void HidePopupFinishAnimation();

    // Called by the container (a popup may also hide itself).
    void Show(const std::any& param);
    void HideAnimation();
    void KillAnimation();
    void OnDeviceScreenChanged() { KillAnimation(); }

    engine::CanvasGroup& Group();
    bool IsVisible() const;

protected:
    void MoveAnim(engine::Vec2 targetPosition, float valueAlpha, float duration, float delay,
                  Callback callBack);
    void FadeAnim(float valueAlpha, float duration, float delay, Callback callBack);

private:
    void CatchTapsWhileOpening();
    void StopActingWhileClosing();
    void SetShownAtOnce(bool shown);
    void TweenOpacity(float valueAlpha, float duration, float delay);
    void ScheduleFinish(Callback callBack);
    engine::Routine FinishAfter(float seconds, Callback callBack);
    void DeactivateContentAfterLayout();

    engine::CanvasGroup* group = nullptr;
    engine::RoutineId pendingFinish = 0;
};
