#pragma once
// Pays a list of reward lines into the resources. Every line is granted and
// stored at claim time; a line with a flight slot (resourcesAnimation[i])
// then flies as pieces into its counter, which only moves the display on.
// Experience always goes through the player level's award
// (Resource::ClaimAmount), with or without a flight.
//
// The daily calendar, the journey and the duel pay the same way:
//   claim.SetResources({{"hint", ResourceId::Hint, 2}, {"exp", ResourceId::Exp_Gained, 40}});
//   claim.SetStartPoint(giftBox.GetRect().Center());
//   claim.OnClaimResources();
// and show a list as one line of inline icons: ResourcesClaim::DisplayText(list).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "progression/ResourceData.h"
#include "shared/IVariable.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine
class ResourceFactory;
class ResourceSplitAmountAnimation;

class ResourcesClaim : public engine::Component {
public:
    bool displayLogger = false;
    ResourceFactory* resourceFactory = nullptr;
    engine::Vec2 startPoint{540.0f, 960.0f};  // canvas point
    std::vector<ResourceSplitAmountAnimation*> resourcesAnimation;
    std::vector<ResourceData> resourcesInside;
    bool usedResourcesOutside = false;
    IVariable<std::vector<ResourceData>>* resourcesOutside = nullptr;
    std::vector<engine::Label*> resourceDisplayTexts;

    // Grants every line and flies the ones with a slot.
    void OnClaimResources();
    // The same in two steps, for a reward that is earned before it is shown:
    // GrantNow stores every line at once (the counters of lines with a slot
    // keep their old amount), FlyGranted later plays those lines' flights.
    void GrantNow();
    void FlyGranted();
    // The same, calling `landed` once every piece has reached its counter
    // (at once when nothing flies).
    void FlyGranted(std::function<void()> landed);
    // FlyGranted after `delay` seconds (a popup fading in), the pieces
    // starting at the centre of `start` as it is laid out then.
    void FlyGrantedFrom(const engine::SceneObject* start, float delay);
    void OnDisplayResourcesInfo();
    void SetResources(std::vector<ResourceData> list) { resourcesInside = std::move(list); }
    void SetStartPoint(engine::Vec2 point) { startPoint = point; }
    // The flight slot of each resource, in the order of the list to claim:
    // slot i animates line i, so the slots are laid out per list.
    void SetAnimationSlots(std::vector<ResourceSplitAmountAnimation*> slots) {
        resourcesAnimation = std::move(slots);
    }

    // "<sprite index=N> +amount" with N the resource identifier minus 1.
    static std::string ResourceDisplay(ResourceId resourceId, int amount);
    // The lines' texts joined by three spaces; "" for an empty list.
    static std::string DisplayText(const std::vector<ResourceData>& list);
    std::vector<ResourceData> Lines() const;

private:
    ResourceSplitAmountAnimation* Slot(std::size_t line) const;
};
