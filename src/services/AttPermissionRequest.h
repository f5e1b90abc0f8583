#pragma once
// The start-up step for the app-tracking consent of phone systems that have
// such a prompt (from `minimumVersionShowTracking` on). This game's platforms
// have none and the game tracks nothing, so the step only says so in the log
// once the start has settled.
#include <string>

#include "engine/core/Component.h"
#include "util/SceneEventData.h"

class AttPermissionRequest : public engine::Component {
public:
    float delayedStartGame = 0.3f;
    float minimumVersionShowTracking = 14.5f;
    SceneEventData onOpenTrackingPopup;  // raised where a consent prompt opens
    std::string versionEditor = "14.5";

    void Start() override;
    void OnEventClicked() {}
};
