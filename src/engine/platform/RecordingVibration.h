#pragma once
// A vibration motor that only counts its pulses: headless runs and tests use
// it, so they can see what the game asked without a device.
#include "engine/platform/IVibration.h"

namespace engine {

class RecordingVibration final : public IVibration {
public:
    bool CanVibrate() const override { return true; }
    void Vibrate() override { ++pulses; }
    int Pulses() const { return pulses; }

private:
    int pulses = 0;
};

}  // namespace engine
