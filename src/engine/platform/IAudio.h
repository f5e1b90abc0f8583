#pragma once
// Sound effects by clip name ("button", "wrong", "complete"...). The SDL backend
// plays "Sounds/<name>.ogg" or ".wav" from the resources folder; headless runs
// play them into SDL's dummy driver.
#include <string>

namespace engine {

class IAudio {
public:
    virtual ~IAudio() = default;
    // An unknown clip is logged once and otherwise ignored.
    virtual void PlayClip(const std::string& name) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsMuted() const = 0;
    // Cuts every sound that is still playing.
    virtual void StopAll() = 0;
};

}  // namespace engine
