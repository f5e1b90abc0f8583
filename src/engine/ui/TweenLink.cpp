/*
 * Ends an object's tweens, without callbacks, when the link is told of destruction or is itself
 * deleted.
 */
#include "engine/ui/TweenLink.h"

#include "engine/ui/TweenManager.h"

namespace engine {

TweenLink::~TweenLink() {
    if (target) TweenManager::ForgetTarget(*target);
}

void TweenLink::OnDestroy() {
    if (target) TweenManager::ForgetTarget(*target);
}

}  // namespace engine
