#pragma once
// Base of the game's timed visual sequences (board entry, completion waves,
// popups...). A subclass plays its tweens or routines in Play and keeps the
// running tween in `tween` so that KillAnimation can stop it.
#include <any>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"
#include "engine/ui/Tween.h"

namespace engine {

class TweenAnimation : public Component {
public:
    float animDuration = 0.02f;
    float delay = 0.0f;
    SceneHook<> onFinishAnimation;
    SceneHook<> onKillAnimation;

    // An object handed in before playing (what to animate).
    std::any& AnimationVariable() { return animationVariable; }
    const std::any& AnimationVariable() const { return animationVariable; }
    void SetAnimationVariable(std::any value) { animationVariable = std::move(value); }

    virtual float DurationPlayAnimation();
    // Stops the running tween, forgets the variable, raises onKillAnimation.
    virtual void KillAnimation();
    virtual void Play(std::function<void()> callBack) = 0;
    void OnPlayAnimation() { Play(nullptr); }

    void OnDestroy() override;

protected:
    Tween tween;
    std::any animationVariable;
};

}  // namespace engine
