/*
 * Builds the ready-made tweens by filling a TweenSetup and passing it to TweenManager::Create.
 * Most go through Make, which needs only a getter and a setter for the value; ColorTo, Shake,
 * Value and Delay fill the setup themselves. The lambdas hold the object or component by
 * reference, so a component must stay in place for as long as its tween runs. Nothing is read or
 * written here at creation: that happens when the manager calls onStart and apply.
 */
#include "engine/ui/Tweens.h"

#include <cmath>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenManager.h"

namespace engine {

namespace {

// t isn't clamped, so a value outside 0..1 goes past the ends. From 10 to 30, t = 0.25 gives 15.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

// A tween of one value read from and written to the target through two
// accessors; the from-value is read when the tween starts.
template <class T, class Get, class Set>
Tween Make(SceneObject& target, T to, float duration, Get get, Set set) {
    // Shared because onStart and apply are separate closures: the first writes the start value and
    // the second reads it on each step.
    auto from = std::make_shared<T>();
    TweenSetup setup;
    setup.duration = duration;
    setup.target = &target;
    setup.onStart = [from, get] { *from = get(); };
    setup.apply = [from, to, set](float t) { set(Lerp(*from, to, t)); };
    return TweenManager::Create(std::move(setup));
}

Color LerpColor(const Color& a, const Color& b, float t) {
    return Color::Lerp(a, b, t);
}

}  // namespace

Tween Tweens::Fade(CanvasGroup& group, float to, float duration) {
    return Make(
        group.Object(), to, duration, [&group] { return group.alpha; },
        [&group](float v) { group.alpha = v; });
}

Tween Tweens::Fade(Graphic& graphic, float to, float duration) {
    return Make(
        graphic.Object(), to, duration, [&graphic] { return graphic.color.a; },
        [&graphic](float v) { graphic.color.a = v; });
}

// Can't use Make, whose apply calls Lerp, and there is no overload of that here for Color.
Tween Tweens::ColorTo(Graphic& graphic, Color to, float duration) {
    auto from = std::make_shared<Color>();
    TweenSetup setup;
    setup.duration = duration;
    setup.target = &graphic.Object();
    setup.onStart = [from, &graphic] { *from = graphic.color; };
    setup.apply = [from, to, &graphic](float t) { graphic.color = LerpColor(*from, to, t); };
    return TweenManager::Create(std::move(setup));
}

Tween Tweens::AnchorPos(SceneObject& object, Vec2 to, float duration) {
    return Make(
        object, to, duration, [&object] { return object.Layout().anchoredPosition; },
        [&object](Vec2 v) { object.Layout().anchoredPosition = v; });
}

// Touches x alone, so it can run beside AnchorPosY on the same object; AnchorPos writes both axes
// and would overwrite either.
Tween Tweens::AnchorPosX(SceneObject& object, float to, float duration) {
    return Make(
        object, to, duration, [&object] { return object.Layout().anchoredPosition.x; },
        [&object](float v) { object.Layout().anchoredPosition.x = v; });
}

Tween Tweens::AnchorPosY(SceneObject& object, float to, float duration) {
    return Make(
        object, to, duration, [&object] { return object.Layout().anchoredPosition.y; },
        [&object](float v) { object.Layout().anchoredPosition.y = v; });
}

Tween Tweens::Size(SceneObject& object, Vec2 to, float duration) {
    return Make(
        object, to, duration, [&object] { return object.Layout().sizeDelta; },
        [&object](Vec2 v) { object.Layout().sizeDelta = v; });
}

// On an object whose enabled LayoutGroup has fitHeight, UiRoot rewrites sizeDelta.y with each
// layout, so this tween would have no lasting effect there.
Tween Tweens::Height(SceneObject& object, float to, float duration) {
    return Make(
        object, to, duration, [&object] { return object.Layout().sizeDelta.y; },
        [&object](float v) { object.Layout().sizeDelta.y = v; });
}

// Goes straight from number to number, not the shorter way round: 350 to 10 turns back through
// 180.
Tween Tweens::Rotate(SceneObject& object, float toDegrees, float duration) {
    return Make(
        object, toDegrees, duration, [&object] { return object.Layout().rotation; },
        [&object](float v) { object.Layout().rotation = v; });
}

Tween Tweens::Scale(SceneObject& object, Vec2 to, float duration) {
    return Make(
        object, to, duration, [&object] { return object.Layout().scale; },
        [&object](Vec2 v) { object.Layout().scale = v; });
}

Tween Tweens::Scale(SceneObject& object, float to, float duration) {
    return Scale(object, Vec2{to, to}, duration);
}

Tween Tweens::Fill(Image& image, float to, float duration) {
    return Make(
        image.Object(), to, duration, [&image] { return image.fillAmount; },
        [&image](float v) { image.fillAmount = v; });
}

// The offset is sin(2π · shakes · t) · strength · (1 - t). With 4 shakes and strength 10, t = 1/16
// is the first peak, 10 · 0.9375 = 9.375. Linear easing keeps the swings evenly spaced. The stored
// y is written back as well, so a tween of y on the same object is overridden meanwhile.
Tween Tweens::Shake(SceneObject& object, float strength, float duration, int shakes) {
    auto origin = std::make_shared<Vec2>();
    TweenSetup setup;
    setup.duration = duration;
    setup.ease = Ease::Linear;
    setup.target = &object;
    setup.onStart = [origin, &object] { *origin = object.Layout().anchoredPosition; };
    setup.apply = [origin, &object, strength, shakes](float t) {
        // A sine that dies away, so the cell ends exactly where it started.
        const float wave = std::sin(t * static_cast<float>(shakes) * 2.0f * 3.14159265f);
        object.Layout().anchoredPosition = {origin->x + wave * strength * (1.0f - t), origin->y};
    };
    return TweenManager::Create(std::move(setup));
}

// Both ends are given, so there is no onStart. Without a target nothing ends the tween along with
// an object, and whatever apply captures must outlive it or the tween must be killed first.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> apply,
                    SceneObject* target) {
    TweenSetup setup;
    setup.duration = duration;
    setup.target = target;
    setup.apply = [from, to, apply = std::move(apply)](float t) {
        if (apply) apply(Lerp(from, to, t));
    };
    return TweenManager::Create(std::move(setup));
}

// The wait is the duration, not the delay, so the tween counts as started from its first step.
// With no apply, the passing time and the callbacks are its only effect.
Tween Tweens::Delay(float seconds, SceneObject* target) {
    TweenSetup setup;
    setup.duration = seconds;
    setup.ease = Ease::Linear;
    setup.target = target;
    return TweenManager::Create(std::move(setup));
}

}  // namespace engine
