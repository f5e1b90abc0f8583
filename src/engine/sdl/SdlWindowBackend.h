#pragma once
// The game in a portrait window: SDL2 window and renderer, SDL2_mixer sound,
// mouse and touch as one pointer stream.
#include <memory>

#include "engine/platform/BackendConfig.h"
#include "engine/platform/IBackend.h"

namespace engine {

// nullptr (with a log line) when SDL cannot open a window.
std::unique_ptr<IBackend> CreateSdlWindowBackend(const BackendConfig& config);

}  // namespace engine
