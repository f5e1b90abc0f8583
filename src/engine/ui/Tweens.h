#pragma once
// The value tweens of interface elements. Each captures its start value when
// its delay is over, so tweens chained in a sequence start from where the
// previous one left off. All are bound to the object they move and die with it.
#include <functional>

#include "engine/core/Math.h"
#include "engine/ui/Tween.h"

namespace engine {

class SceneObject;
class CanvasGroup;
class Graphic;
class Image;

class Tweens {
public:
    static Tween Fade(CanvasGroup& group, float to, float duration);
    static Tween Fade(Graphic& graphic, float to, float duration);  // the colour's alpha
    static Tween ColorTo(Graphic& graphic, Color to, float duration);
    static Tween AnchorPos(SceneObject& object, Vec2 to, float duration);
    static Tween AnchorPosX(SceneObject& object, float to, float duration);
    static Tween AnchorPosY(SceneObject& object, float to, float duration);
    static Tween Size(SceneObject& object, Vec2 to, float duration);  // sizeDelta
    static Tween Height(SceneObject& object, float to, float duration);
    static Tween Rotate(SceneObject& object, float toDegrees, float duration);
    static Tween Scale(SceneObject& object, Vec2 to, float duration);
    static Tween Scale(SceneObject& object, float to, float duration);
    static Tween Fill(Image& image, float to, float duration);
    // Shakes the anchored position side to side and returns it to where it
    // was (a wrong digit's cell).
    static Tween Shake(SceneObject& object, float strength, float duration, int shakes = 4);
    // Any float; bound to target when given.
    static Tween Value(float from, float to, float duration, std::function<void(float)> apply,
                       SceneObject* target = nullptr);
    // Does nothing for a while: a wait inside a sequence or a timed callback.
    static Tween Delay(float seconds, SceneObject* target = nullptr);
};

}  // namespace engine
