#pragma once
// Drives a scene without a window: tests and the headless game run it for N
// frames or T seconds of game time, pause, resume and quit it. Each frame
// ticks the scene, advances a ManualClock when one is given, and commits the
// frame's preference writes together. While the app is paused a frame only
// advances the clock: a backgrounded phone app gets no frames, but wall time
// goes on. A quit requested by the scene ends RunFrames/RunSeconds with Quit().
#include <functional>

namespace engine {

class Scene;
class ManualClock;

class FrameLoop {
public:
    static constexpr float DEFAULT_FRAME = 1.0f / 60.0f;

    explicit FrameLoop(Scene& drivenScene, ManualClock* gameClock = nullptr) : scene(drivenScene), clock(gameClock) {}

    void RunFrames(int frames, float frameTime = DEFAULT_FRAME);
    void RunSeconds(float seconds, float frameTime = DEFAULT_FRAME);
    void Frame(float frameTime = DEFAULT_FRAME);
    void Pause();   // the app goes to the background: pause hooks, then a synchronous commit
    void Resume();
    void Quit();    // quit hooks, then a synchronous commit

    // Runs after every frame (the backends draw here).
    std::function<void()> afterFrame;

private:
    Scene& scene;
    ManualClock* clock;
};

}  // namespace engine
