#pragma once
// Plays parsed script steps against the running game, between frames. Input
// steps go through the real input path and are followed by frames so the game
// reacts before the next step; `wait` and `frames` run frames of game time.
// A step that cannot be done stops the script with an error naming its line.
#include <optional>
#include <string>
#include <vector>

#include "app/ScriptStep.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace app {

class ScriptHost;

class ScriptRunner {
public:
    struct Outcome {
        bool quit = false;                 // a `quit` step, or the game asked to quit
        std::optional<std::string> error;  // "FILE:LINE: message"
    };

    ScriptRunner(std::string scriptName, std::vector<ScriptStep> steps);

    Outcome Run(ScriptHost& host);

    // Frames that `wait SECONDS` runs at a frame time: at least the time asked.
    static int FramesFor(float seconds, float frameSeconds);

private:
    // Each returns an error text, empty when the step went well.
    std::string RunStep(const ScriptStep& step, ScriptHost& host);
    std::string TapObject(engine::SceneObject* object, const std::string& what, ScriptHost& host);
    // Where a finger would touch the object, or an error text when it could not.
    std::string FingerPoint(engine::SceneObject* object, const std::string& what, ScriptHost& host,
                            engine::Vec2& centre);
    std::string TapPoint(float x, float y, ScriptHost& host);
    // The finger stays down for that many frames before it lifts; with a
    // file, the last frame under the finger is written there first.
    std::string PressPoint(engine::Vec2 point, int framesDown, ScriptHost& host,
                           const std::string& screenshotBeforeLift = {});
    std::string HoldDigit(const ScriptStep& step, ScriptHost& host);
    static engine::SceneObject* DigitKey(int digit, ScriptHost& host);
    std::string RunFrames(int frames, ScriptHost& host);
    std::string PrintObjects(ScriptHost& host);
    static bool RequiresRunningApp(ScriptStepKind kind);
    static bool IsSameOrInside(const engine::SceneObject* hit, const engine::SceneObject* target);

    std::string scriptName;
    std::vector<ScriptStep> steps;
    bool quitStep = false;
};

}  // namespace app
