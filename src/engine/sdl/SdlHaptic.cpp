/*
 * One rumble device is opened at construction and held until destruction. The pointer stays null
 * when the subsystem fails or nothing can rumble, and that null is what CanVibrate and Vibrate go
 * by.
 */
#include "engine/sdl/SdlHaptic.h"

#include "engine/core/Logger.h"

namespace engine {

namespace {
// A short, soft pulse: a nudge, not a buzz.
constexpr float PULSE_STRENGTH = 0.5f;
constexpr Uint32 PULSE_MILLISECONDS = 40;
}  // namespace

SdlHaptic::SdlHaptic() {
    subsystem = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (subsystem) haptic = OpenRumble();
}

SdlHaptic::~SdlHaptic() {
    // The device is closed before the subsystem it came from quits.
    if (haptic) SDL_HapticClose(haptic);
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

SDL_Haptic* SdlHaptic::OpenRumble() {
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (!device) continue;
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
            Logger::Info("[Vibration] Using ", SDL_HapticName(i) ? SDL_HapticName(i) : "a haptic device");
            return device;
        }
        // A device that opens but cannot rumble is closed before the next is tried, so at most one
        // stays open.
        SDL_HapticClose(device);
    }
    return nullptr;
}

void SdlHaptic::Vibrate() {
    if (!haptic) {
        if (!toldNone)
            Logger::Info("[Vibration] This device has no vibration motor; vibration requests are ignored.");
        toldNone = true;
        return;
    }
    if (SDL_HapticRumblePlay(haptic, PULSE_STRENGTH, PULSE_MILLISECONDS) != 0)
        Logger::Warning("[Vibration] The pulse could not be played: ", SDL_GetError());
}

}  // namespace engine
