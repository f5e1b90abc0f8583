/*
 * Builds a timeline by handing each tween to a parent tween at a start offset. The order of calls
 * matters, since `end` and `lastStart` decide where the next Append and Join go.
 */
#include "engine/ui/Sequence.h"

#include <algorithm>

#include "engine/ui/TweenManager.h"
#include "engine/ui/Tweens.h"

namespace engine {

Sequence::Sequence(SceneObject* target) {
    TweenSetup setup;
    setup.ease = Ease::Linear;
    setup.target = target;
    handle = TweenManager::Create(std::move(setup));
}

// With end at 0.5, a tween ending after 0.2 s starts at 0.5 and moves end to 0.7.
Sequence& Sequence::Append(Tween tween) {
    lastStart = end;
    TweenManager::Adopt(handle.Id(), tween.Id(), end);
    end += TweenManager::EndTimeOf(tween.Id());
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    TweenManager::Adopt(handle.Id(), tween.Id(), lastStart);
    end = std::max(end, lastStart + TweenManager::EndTimeOf(tween.Id()));
    return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
    at = std::max(0.0f, at);
    TweenManager::Adopt(handle.Id(), tween.Id(), at);
    end = std::max(end, at + TweenManager::EndTimeOf(tween.Id()));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Append(Tweens::Delay(seconds));
    return *this;
}

// The marker leaves end alone, so a following Append or Join starts at the callback's own time.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    lastStart = end;
    Tween marker = TweenManager::Create({});
    marker.OnComplete(std::move(callback));
    TweenManager::Adopt(handle.Id(), marker.Id(), end);
    return *this;
}

}  // namespace engine
