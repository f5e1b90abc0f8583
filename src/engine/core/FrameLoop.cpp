#include "engine/core/FrameLoop.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/storage/IPreferenceStore.h"

namespace engine {

void FrameLoop::Frame(float frameTime) {
    if (frameTime < 0.0f) frameTime = 0.0f;
    // The wall clock moves first, so Update sees the time of its own frame.
    if (clock != nullptr) clock->Advance(frameTime);
    // A paused app is in the background: a phone gives it no frames, but
    // wall time goes on (this is how tests put the app away for an hour).
    if (scene.IsPaused()) return;
    scene.Tick(frameTime);
    Services::Preferences().EndFrame();
    if (afterFrame) afterFrame();
}

void FrameLoop::RunFrames(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) {
        if (scene.QuitRequested()) break;
        Frame(frameTime);
    }
    if (scene.QuitRequested() && !scene.HasQuit()) Quit();
}

void FrameLoop::RunSeconds(float seconds, float frameTime) {
    if (frameTime <= 0.0f) frameTime = DEFAULT_FRAME;
    // Whole frames, and a last short one so that exactly `seconds` pass.
    double left = seconds;
    while (left > frameTime * 1e-3) {
        if (scene.QuitRequested()) break;
        const float step = static_cast<float>(std::min<double>(frameTime, left));
        Frame(step);
        left -= step;
    }
    if (scene.QuitRequested() && !scene.HasQuit()) Quit();
}

void FrameLoop::Pause() {
    if (scene.IsPaused()) return;
    scene.SetPaused(true);
    Services::Preferences().Flush();
}

void FrameLoop::Resume() {
    scene.SetPaused(false);
}

void FrameLoop::Quit() {
    scene.Quit();
    Services::Preferences().Flush();
}

}  // namespace engine
