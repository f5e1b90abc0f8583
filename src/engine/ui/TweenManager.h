#pragma once
// Runs every tween of the process on game time. The current scene steps it
// once a frame (a small driver component joins the scene's root with the
// first tween); tests without a scene may call Step themselves.
#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/Tween.h"

namespace engine {

class SceneObject;

struct TweenSetup {
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    SceneObject* target = nullptr;           // dies with this object
    std::function<void()> onStart;           // reads the from-value when the delay is over
    std::function<void(float eased)> apply;  // eased progress 0..1
};

class TweenManager {
public:
    static Tween Create(TweenSetup setup);
    static void Step(float deltaTime);

    static void KillAll(bool complete = false);
    // Every tween bound to the object (not its children).
    static void KillTarget(const SceneObject& target, bool complete = false);
    static bool IsTweening(const SceneObject& target);
    static std::size_t ActiveCount();
    // Forgets every tween without callbacks (the scene that ran them is gone).
    static void Clear();

    // Sequences: a child stops running on its own and runs inside the parent.
    static void Adopt(TweenId parent, TweenId child, float at);
    static float EndTimeOf(TweenId id);  // delay + duration, 0 when unknown

    struct State;
    static State* Find(TweenId id);
    // The target object went away: its tweens end without callbacks.
    static void ForgetTarget(const SceneObject& target);
};

}  // namespace engine
