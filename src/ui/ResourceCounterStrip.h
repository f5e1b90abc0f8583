#pragma once
// The player's counters in one row: the level badge with its bar, the hints
// and the lives. Rewards fly into it: FlightsFor(list) gives the claim step
// one flight slot per line, aimed at that line's counter.
//
//   auto& strip = ResourceCounterStrip::Build(card, "counters", 48, 156, 804, *factory, flightLayer);
//   claim.SetAnimationSlots(strip.FlightsFor(lines));
#include <vector>

#include "engine/core/Component.h"
#include "progression/ResourceData.h"

namespace engine {
class SceneObject;
}
class ResourceFactory;
class ResourceSplitAmountAnimation;
class UIProgressBar;

class ResourceCounterStrip : public engine::Component {
public:
    static constexpr float HEIGHT = 120.0f;

    ResourceSplitAmountAnimation* levelFlight = nullptr;
    ResourceSplitAmountAnimation* hintFlight = nullptr;
    ResourceSplitAmountAnimation* lifeFlight = nullptr;
    UIProgressBar* levelBar = nullptr;

    static ResourceCounterStrip& Build(engine::SceneObject& parent, const char* name, float x, float y,
                                       float width, ResourceFactory& factory,
                                       engine::SceneObject& flightLayer);

    std::vector<ResourceSplitAmountAnimation*> FlightsFor(const std::vector<ResourceData>& lines) const;
    ResourceSplitAmountAnimation* FlightFor(ResourceId id) const;
};
