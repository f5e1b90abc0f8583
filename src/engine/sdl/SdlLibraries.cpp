/*
 * A count shared by the whole process starts the libraries with the first Acquire and shuts them
 * down with the last Release. Each successful Acquire needs one Release with the same flag,
 * because SDL counts its subsystems as well.
 */
#include "engine/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/Logger.h"

namespace engine {

namespace {
int users = 0;
}

bool SdlLibraries::Acquire(bool withVideoAndAudio) {
    if (users == 0) {
        if (SDL_Init(0) != 0) {
            Logger::Error("[SDL] could not start: ", SDL_GetError());
            return false;
        }
        if (TTF_Init() != 0) {
            Logger::Error("[SDL] fonts could not start: ", TTF_GetError());
            SDL_Quit();
            return false;
        }
        IMG_Init(IMG_INIT_PNG);
    }
    if (withVideoAndAudio) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Logger::Error("[SDL] video could not start: ", SDL_GetError());
            // Without earlier users this call started the libraries itself, so it undoes that;
            // otherwise others still need them.
            if (users == 0) {
                IMG_Quit();
                TTF_Quit();
                SDL_Quit();
            }
            return false;
        }
        // Sound is a nicety: a machine without it still plays.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) Logger::Warning("[SDL] no audio: ", SDL_GetError());
    }
    // Counted only on success, so a failed Acquire must not be followed by a Release.
    ++users;
    return true;
}

void SdlLibraries::Release(bool withVideoAndAudio) {
    if (withVideoAndAudio) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO);
    if (--users > 0) return;
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

}  // namespace engine
