#pragma once
// Turns SDL events into the game's: mouse and touch become one pointer
// stream in canvas pixels, Escape and the Android back key the back key, and
// minimising or backgrounding the app a pause.
#include <SDL.h>

#include <optional>

#include "engine/platform/BackendEvent.h"
#include "engine/ui/CanvasMapping.h"

namespace engine {

class SdlEventTranslator {
public:
    // windowPoints: the window's size in SDL's event units; outputPixels:
    // the renderer's size (they differ on high-density screens).
    std::optional<BackendEvent> Translate(const SDL_Event& event, const CanvasMapping& mapping,
                                          Vec2 windowPoints, Vec2 outputPixels);

private:
    std::optional<BackendEvent> Pause(bool paused);
    static std::optional<BackendEvent> EditKey(SDL_Keycode key);
    bool isPaused = false;
};

}  // namespace engine
