/*
 * Writes a single log line once delayedStartGame, 0.3 seconds by default, has passed after Start.
 */
#include "services/AttPermissionRequest.h"

#include "engine/core/Logger.h"
#include "play/Timer.h"

void AttPermissionRequest::Start() {
    Timer::Schedule(this, delayedStartGame, [] {
        engine::Logger::Info(
            "[AttPermissionRequest] Tracking status not checked: this platform has no tracking-consent "
            "prompt.");
    });
}
