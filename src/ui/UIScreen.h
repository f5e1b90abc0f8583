#pragma once
// One full-size screen. It fades its group in and out; a hidden screen stays
// active but is transparent and, once the fade has ended, ignores the pointer.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"
#include "engine/ui/Tween.h"

namespace engine {
class CanvasGroup;
}

class UIScreen : public engine::Component {
public:
    using Callback = std::function<void()>;

    std::string id;
    float animDuration = 0.2f;
    engine::SceneHook<> onInitializeExtended;
    engine::SceneHook<> OnShowImmediateExtended;
    engine::SceneHook<> OnShowFinishAnimationExtended;
    engine::SceneHook<> OnHideImmediateExtended;
    engine::SceneHook<> OnHideFinishAnimationExtended;
    engine::SceneHook<> OnBackExtendEvent;
    engine::Tween animTween;

    virtual void Initialize();
    virtual void Show(Callback callBack);
    virtual void Hide(Callback callBack);
    virtual void Back();

    const std::string& GetUIScreenName() const { return id; }
    // The group of the screen's object, added when missing.
    engine::CanvasGroup& Group();
    bool IsShown() const { return shown; }
    // Jumps the running fade to its end, finish steps included.
    void FinishAnimation();

private:
    void FadeTo(float alpha, float restartFrom, const engine::SceneHook<>& finished, Callback callBack);
    engine::CanvasGroup* group = nullptr;
    bool shown = false;
};
