#pragma once
// Shows a reward that has just been granted: the counters, the reward's
// items, and two buttons the opener configures (watch a video for more, and
// claim). Opening it plays the flights of lines the claim step granted with
// GrantNow, so the counters tick up while the player looks.
//
//   rewardPopup.Open(claim, {{"reward_watch_video", [&] { ... }}, {"reward_claim", [] {}}});
// Each button first closes the popup, then runs its action.
#include <vector>

#include "engine/core/Component.h"
#include "ui/ButtonAction.h"
#include "ui/NavigationRefs.h"

namespace engine {
class Button;
class Label;
class ParticleBurst;
class SceneObject;
}  // namespace engine
class ButtonWatchAds;
class ResourceCounterStrip;
class ResourceFactory;
class ResourceItem;
class ResourcesClaim;
class UIPopup;

class RewardPopup : public engine::Component {
public:
    static constexpr int MAX_ITEMS = 3;

    UIPopup* popup = nullptr;
    engine::ParticleBurst* effect_reward = nullptr;
    std::vector<ResourceItem*> items;
    engine::Button* buttonWatchVideo = nullptr;
    engine::Button* buttonClaim = nullptr;
    engine::Label* buttonWatchVideoText = nullptr;
    engine::Label* buttonClaimText = nullptr;
    ButtonWatchAds* watchGuard = nullptr;  // one video per tap
    ResourceCounterStrip* counters = nullptr;
    // The claim whose flights this popup plays (its slots aim at `counters`).
    ResourcesClaim* claim = nullptr;

    static RewardPopup& Build(const NavigationRefs& nav, ResourceFactory& factory);

    // claim: granted with GrantNow already; with `fly` the popup flies its
    // lines into its counters (slots from counters->FlightsFor).
    // actions: [watch video, claim]; fewer is a caller's error. An action
    // without a function only closes the popup; a watch button without a
    // name is hidden.
    void Open(ResourcesClaim& granted, std::vector<ButtonAction> actions, bool fly = true);

private:
    void SetUpButton(engine::Button& button, engine::Label* label, ButtonAction action);
    void ShowItems(const std::vector<struct ResourceData>& lines);
    void PlayEffect();
    NavigationRefs nav;
    engine::SceneObject* itemsRow = nullptr;
};
