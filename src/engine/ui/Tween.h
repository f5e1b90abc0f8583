#pragma once
// A handle on a running tween. Handles are plain values: once the tween has
// finished or was killed (or its target object was destroyed) every call on
// the handle is a harmless no-op, so views can keep one without worrying
// about lifetimes.
//
//   Tween fade = Tweens::Fade(group, 1.0f, 0.2f).SetEase(Ease::OutQuad).OnComplete([&] { ... });
//   fade.Kill();        // stop where it is
//   fade.Kill(true);    // jump to the end and run the completion
#include <cstdint>
#include <functional>

#include "engine/ui/Ease.h"

namespace engine {

using TweenId = std::uint64_t;

class Tween {
public:
    Tween() = default;
    explicit Tween(TweenId value) : id(value) {}

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // Runs once when the tween reaches its end (also through Kill(true)).
    Tween& OnComplete(std::function<void()> callback);
    // Runs once when the tween is killed without completing.
    Tween& OnKill(std::function<void()> callback);

    void Kill(bool complete = false);
    // Still waiting or running.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    float Duration() const;
    float Delay() const;
    TweenId Id() const { return id; }
    friend bool operator==(const Tween&, const Tween&) = default;

private:
    TweenId id = 0;
};

}  // namespace engine
