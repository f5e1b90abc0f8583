#pragma once
// The platform under the game: events in, frames out. The SDL window and the
// headless offscreen surface both implement it, so the game runs the same way
// in a window, in a test and in a scripted screenshot run.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/BackendEvent.h"

namespace engine {

class Scene;
class IRenderer;
class IAudio;
class IVibration;
class IWebBrowser;
class IStoreReview;

class IBackend {
public:
    virtual ~IBackend() = default;

    // Everything that happened since the last call, plus queued events.
    virtual std::vector<BackendEvent> PumpEvents() = 0;
    // Synthetic input (scripts, tests); delivered by the next PumpEvents.
    virtual void QueueEvent(const BackendEvent& event) = 0;

    // Lays out the scene's canvas and draws it when anything visible changed
    // since the last drawn frame; an idle screen costs a layout pass only.
    virtual void Present(Scene& scene) = 0;
    // Draws the scene last given to Present and writes it as a PNG file.
    virtual bool Screenshot(const std::string& path) = 0;
    // Sleeps what is left of a frame of this length (the window); headless
    // runs go as fast as they can.
    virtual void WaitForNextFrame(float frameSeconds) = 0;

    virtual IRenderer& Renderer() = 0;
    virtual IAudio& Audio() = 0;
    // Device services: the vibration motor, the system browser and the
    // store's review sheet (headless runs get stand-ins that touch nothing).
    virtual IVibration& Vibration() = 0;
    virtual IWebBrowser& Browser() = 0;
    virtual IStoreReview& StoreReview() = 0;
    virtual Vec2 WindowSize() const = 0;  // pixels
    virtual bool IsHeadless() const = 0;
    // Frames really drawn so far; stays put while the screen is idle.
    virtual std::uint64_t FramesDrawn() const = 0;
};

}  // namespace engine
