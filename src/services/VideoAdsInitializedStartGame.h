#pragma once
// Prepares the ad placements shortly after the start: each placement
// subscribes to the service and loads its first ad, hosted by this object.
#include <vector>

#include "engine/core/Component.h"

class VideoAdsSetting;

class VideoAdsInitializedStartGame : public engine::Component {
public:
    static constexpr float DELAY_LOAD = 0.04f;

    std::vector<VideoAdsSetting*> videoAdsSettings;

    void Start() override;
};
