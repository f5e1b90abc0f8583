#pragma once
// How a won game pays: when the mode has finished the game (statistics
// counted, so a new best time is known), the reward list is made and granted
// at once through the claim step, so nothing is lost whatever happens next.
// The result popup shows it in its rewards area: the counters, the reward
// as a line of icons flying into them, and an offer to double it, which
// opens the reward popup; its video button watches the bonus placement and
// grants the list once more. With no video the player is told so.
#include "engine/core/Component.h"
#include "progression/CreateResourcesWinGame.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine
class GameMode;
class ResourceCounterStrip;
class ResourceFactory;
class ResourcesClaim;
class RewardPopup;
class RewardedVideoOffer;
class UIPopup;

class WinRewardFlow : public engine::Component {
public:
    // The mode whose game is in play (Follow), whose end pays.
    GameMode* mode = nullptr;
    CreateResourcesWinGame rewards;
    ResourcesClaim* claim = nullptr;
    RewardPopup* rewardPopup = nullptr;
    RewardedVideoOffer* offer = nullptr;
    const char* resultPopupName = "win";
    // Where the result popup is found ("<popupsRoot>/win/card/rewards"): the
    // panel is built there the first time it is needed, since the result
    // popup may be built after this flow.
    engine::SceneObject* popupsRoot = nullptr;
    ResourceFactory* factory = nullptr;
    // In the result popup's rewards area (BuildPanel).
    engine::SceneObject* panel = nullptr;
    ResourceCounterStrip* counters = nullptr;
    engine::Label* rewardText = nullptr;
    engine::SceneObject* doubleButton = nullptr;

    // Fills `area` (the result popup's "rewards" object); `flightLayer` is the card.
    void BuildPanel(engine::SceneObject& area, engine::SceneObject& flightLayer, ResourceFactory& resources);
    void Listen();
    // Pays when this mode finishes a won game; called as each game starts.
    void Follow(GameMode* played);
    void OnDestroy() override;

    void OnFinishGame(bool win);
    bool HasRewardToShow() const { return rewardToShow; }
    bool Doubled() const { return doubled; }

private:
    bool EnsurePanel();
    void OnPopupOpened(UIPopup* popup);
    void ShowInResult();
    void OfferDouble();
    void WatchForDouble();
    bool rewardToShow = false;
    bool doubled = false;
    bool listening = false;
};
