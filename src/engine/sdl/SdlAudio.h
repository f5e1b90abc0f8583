#pragma once
// Sound effects through SDL2_mixer: "Sounds/<name>.ogg" or ".wav" from the
// resources folder, loaded on first use. Without an audio device it is silent.
#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>

#include "engine/platform/IAudio.h"

namespace engine {

class Resources;

class SdlAudio final : public IAudio {
public:
    explicit SdlAudio(Resources& assets);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void PlayClip(const std::string& name) override;
    void SetMuted(bool value) override { muted = value; }
    bool IsMuted() const override { return muted; }
    void StopAll() override;

private:
    Mix_Chunk* Clip(const std::string& name);

    Resources& assets;
    bool open = false;
    bool muted = false;
    std::map<std::string, Mix_Chunk*> clips;
    std::set<std::string> missing;
};

}  // namespace engine
