#pragma once
// Sound effects by clip name ("tap", "wrong", "complete"...). The SDL backend
// plays "Sounds/<name>.ogg" or ".wav" from the resources folder; headless runs
// stay silent.
#include <string>

namespace engine {

class IAudio {
public:
    virtual ~IAudio() = default;
    // An unknown clip is logged once and otherwise ignored.
    virtual void PlayClip(const std::string& name) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsMuted() const = 0;
};

}  // namespace engine
