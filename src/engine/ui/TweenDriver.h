#pragma once
// Steps the tweens once a frame with the scene's game time. The first tween
// of a scene puts one on the scene's root.
#include "engine/core/Component.h"

namespace engine {

class TweenDriver : public Component {
public:
    void Update(float deltaTime) override;
    ~TweenDriver() override;
};

}  // namespace engine
