#pragma once
// What the script runner needs of the running game. GameApp implements it
// over the real scene, input path and backend; the runner itself knows no
// backend and no toolkit class.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace app {

struct ScriptTargets;

class ScriptHost {
public:
    struct TappableObject {
        std::string path;
        engine::Rect rect;  // reference coordinates
    };

    virtual ~ScriptHost() = default;

    virtual engine::SceneObject* FindObject(const std::string& path) = 0;
    // The visible canvas in reference coordinates: where a finger can go.
    virtual engine::Rect CanvasRect() = 0;
    // The object's rectangle on the reference canvas, after layout.
    virtual engine::Rect ReferenceRect(engine::SceneObject& object) = 0;
    // The object a pointer at this point would reach (top-down hit test with
    // the group switches), or nullptr.
    virtual engine::SceneObject* HitTest(engine::Vec2 point) = 0;
    // Something at the point would take a tap (the hit object or one above it).
    virtual bool ReactsToTap(engine::Vec2 point) = 0;
    virtual std::vector<TappableObject> TappableObjects() = 0;

    // Input goes the same way as the backend's events.
    virtual void PointerDown(engine::Vec2 point) = 0;
    virtual void PointerUp(engine::Vec2 point) = 0;
    virtual void BackKey() = 0;
    // Ends the process at once: no save on quit, no exit screenshot; what the
    // frames already committed is all that stays.
    virtual void Kill() = 0;
    virtual void TypeText(const std::string& utf8) = 0;
    // name: backspace, delete, left, right, home, end or enter (checked by the parser).
    virtual void EditKey(const std::string& name) = 0;

    // One frame period passes: the scene ticks and draws, or, while the app is
    // paused, only the clock moves on.
    virtual void RunFrame() = 0;
    virtual float FrameSeconds() const = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual bool IsPaused() const = 0;
    // The game or the window asked to quit; the script stops there.
    virtual bool QuitRequested() const = 0;

    virtual bool Screenshot(const std::string& file) = 0;
    virtual std::string StateLine() = 0;
    // True when a play mode took the request.
    virtual bool RequestPlay(const std::string& modeName, int difficultyIndex) = 0;
    virtual const ScriptTargets& Targets() const = 0;

    // Where `objects` and `state` lines go (standard output in the game).
    virtual void Print(const std::string& line) = 0;
};

}  // namespace app
