#pragma once
// Vibration through SDL's haptic support: the first device that can rumble
// (a phone's motor, a gamepad on the desktop). Without one, the first request
// says so in the log, once, and every request is ignored.
#include <SDL.h>

#include "engine/platform/IVibration.h"

namespace engine {

class SdlHaptic final : public IVibration {
public:
    SdlHaptic();
    ~SdlHaptic() override;
    SdlHaptic(const SdlHaptic&) = delete;
    SdlHaptic& operator=(const SdlHaptic&) = delete;

    bool CanVibrate() const override { return haptic != nullptr; }
    void Vibrate() override;

private:
    static SDL_Haptic* OpenRumble();

    bool subsystem = false;
    SDL_Haptic* haptic = nullptr;
    bool toldNone = false;
};

}  // namespace engine
