#pragma once
// The device's vibration motor. A device without one answers false from
// CanVibrate and ignores Vibrate; the game asks the same way on every device.
namespace engine {

class IVibration {
public:
    virtual ~IVibration() = default;
    virtual bool CanVibrate() const = 0;
    // One short pulse.
    virtual void Vibrate() = 0;
};

}  // namespace engine
