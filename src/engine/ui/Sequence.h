#pragma once
// Tweens one after another (Append) or together (Join, Insert). The sequence
// is itself a tween: its handle kills, completes and reports like any other.
//
//   Sequence seq;
//   seq.Append(Tweens::Scale(cell, 1.1f, 0.1f)).Append(Tweens::Scale(cell, 1.0f, 0.1f))
//      .AppendCallback([&] { ... });
//   Tween handle = seq.Handle();
#include <functional>

#include "engine/ui/Tween.h"

namespace engine {

class SceneObject;

class Sequence {
public:
    explicit Sequence(SceneObject* target = nullptr);

    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);  // starts with the last appended one
    Sequence& Insert(float at, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

    Tween Handle() const { return handle; }
    operator Tween() const { return handle; }
    float Duration() const { return end; }

private:
    Tween handle;
    float end = 0.0f;        // where the next Append starts
    float lastStart = 0.0f;  // where the last appended tween started
};

}  // namespace engine
