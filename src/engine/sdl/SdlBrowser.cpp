/*
 * Hands the address to the system and logs the outcome; true means the request was accepted, not
 * that a page loaded.
 */
#include "engine/sdl/SdlBrowser.h"

#include <SDL.h>

#include "engine/core/Logger.h"

namespace engine {

bool SdlBrowser::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Logger::Warning("[Browser] Could not open ", url, ": ", SDL_GetError());
        return false;
    }
    Logger::Info("[Browser] Opened ", url);
    return true;
}

}  // namespace engine
