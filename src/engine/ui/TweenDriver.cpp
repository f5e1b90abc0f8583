#include "engine/ui/TweenDriver.h"

#include "engine/ui/TweenManager.h"

namespace engine {

void TweenDriver::Update(float deltaTime) {
    TweenManager::Step(deltaTime);
}

// The scene is going away: tweens that outlive it would call into it.
TweenDriver::~TweenDriver() {
    TweenManager::Clear();
}

}  // namespace engine
