#pragma once
// Plays nothing but remembers what was asked, so tests can check which sound
// a view wanted.
#include <string>
#include <vector>

#include "engine/platform/IAudio.h"

namespace engine {

class SilentAudio final : public IAudio {
public:
    void PlayClip(const std::string& name) override {
        if (!muted) played.push_back(name);
    }
    void SetMuted(bool value) override { muted = value; }
    bool IsMuted() const override { return muted; }
    void StopAll() override {}

    const std::vector<std::string>& PlayedClips() const { return played; }
    void ClearPlayed() { played.clear(); }

private:
    std::vector<std::string> played;
    bool muted = false;
};

}  // namespace engine
