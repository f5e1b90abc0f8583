#pragma once
// Rides on every object that has tweens so that they end when the object
// goes away: a tween never touches a destroyed object.
#include "engine/core/Component.h"

namespace engine {

class TweenLink : public Component {
public:
    ~TweenLink() override;
    void OnDestroy() override;
    void Bind(const SceneObject* object) { target = object; }

private:
    const SceneObject* target = nullptr;
};

}  // namespace engine
