/*
 * Clips are loaded on first request and kept by name until the destructor, failures as null so
 * their files are not looked for again. PlayClip turns requests away while muted or without a
 * device, before it touches a file.
 */
#include "engine/sdl/SdlAudio.h"

#include "engine/core/Logger.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {
constexpr int MIXING_CHANNELS = 16;
}

SdlAudio::SdlAudio(Resources& resources) : assets(resources) {
    open = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!open) {
        Logger::Warning("[Audio] no sound device: ", Mix_GetError());
        return;
    }
    // Short effects overlap (a placement, a completed row and the win).
    Mix_AllocateChannels(MIXING_CHANNELS);
}

SdlAudio::~SdlAudio() {
    // The chunks are freed while the mixer is still open.
    for (auto& [name, chunk] : clips)
        if (chunk) Mix_FreeChunk(chunk);
    if (open) Mix_CloseAudio();
}

Mix_Chunk* SdlAudio::Clip(const std::string& name) {
    if (auto found = clips.find(name); found != clips.end()) return found->second;
    Mix_Chunk* chunk = nullptr;
    // An .ogg that exists but does not load still falls through to the .wav.
    for (const char* extension : {".ogg", ".wav"}) {
        const auto file = assets.Resolve("Sounds/" + name + extension);
        if (!file) continue;
        chunk = Mix_LoadWAV(file->string().c_str());
        if (chunk) break;
    }
    if (!chunk && missing.insert(name).second) Logger::Warning("[Audio] clip ", name, " not found");
    clips[name] = chunk;
    return chunk;
}

void SdlAudio::PlayClip(const std::string& name) {
    if (!open || muted || name.empty()) return;
    // Channel -1 takes the first free one; with all 16 busy the clip is dropped.
    if (Mix_Chunk* chunk = Clip(name)) Mix_PlayChannel(-1, chunk, 0);
}

void SdlAudio::StopAll() {
    if (open) Mix_HaltChannel(-1);
}

}  // namespace engine
