/*
 * Hands out the installed audio device, or a shared silent one while none is set; the installed
 * pointer is not owned.
 */
#include "engine/platform/AudioService.h"

#include "engine/platform/SilentAudio.h"

namespace engine {

namespace {
IAudio* installed = nullptr;

IAudio& Fallback() {
    static SilentAudio silent;
    return silent;
}
}  // namespace

IAudio& AudioService::Get() {
    return installed ? *installed : Fallback();
}

void AudioService::Set(IAudio* audio) {
    installed = audio;
}

}  // namespace engine
