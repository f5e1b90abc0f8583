#pragma once
// Gives a subtree one opacity and switches its interaction and hit testing.
// Nested groups multiply their alpha and combine their switches.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;    // off: handlers below get no pointer events
    bool blocksRaycasts = true;  // off: the subtree is invisible to hit testing
    bool ignoreParentGroups = false;
};

}  // namespace engine
