#pragma once
// Vibrates the device once per game event (a wrong digit), when the player's
// vibration setting is on.
#include "engine/core/Component.h"

namespace engine {
class IVibration;
}
template <class T>
class ISaveAndLoadData;

class VibrationDevice : public engine::Component {
public:
    // Required: the platform's motor (the scene builder hands it in).
    engine::IVibration* device = nullptr;
    ISaveAndLoadData<bool>* enabledVibration = nullptr;  // looked up when created

    void Awake() override;
    void OnVibration();
    // Pulses asked of the device since the last call (for scripts).
    int TakeVibrationsAsked();

private:
    int asked = 0;
};
