#pragma once
// No window: the same drawing into an offscreen surface with SDL's software
// renderer, so tests and scripted runs see what a player sees. Input comes
// only from QueueEvent; audio is silent.
#include <memory>

#include "engine/platform/BackendConfig.h"
#include "engine/platform/IBackend.h"

namespace engine {

// nullptr (with a log line) when SDL cannot start.
std::unique_ptr<IBackend> CreateHeadlessBackend(const BackendConfig& config);

}  // namespace engine
