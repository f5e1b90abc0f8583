/*
 * KillAnimation also clears the variable and raises onKillAnimation; destruction only kills the
 * tween.
 */
#include "engine/ui/TweenAnimation.h"

namespace engine {

float TweenAnimation::DurationPlayAnimation() {
    return animDuration + delay;
}

void TweenAnimation::KillAnimation() {
    tween.Kill();
    animationVariable.reset();
    onKillAnimation.Invoke();
}

void TweenAnimation::OnDestroy() {
    tween.Kill();
}

}  // namespace engine
