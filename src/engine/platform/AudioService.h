#pragma once
// Where views find the audio device. The backend installs its own; until then
// (and in tests) a silent one answers.
#include "engine/platform/IAudio.h"

namespace engine {

class AudioService {
public:
    static IAudio& Get();
    static void Set(IAudio* audio);  // nullptr: the silent fallback
};

}  // namespace engine
