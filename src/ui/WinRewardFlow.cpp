#include "ui/WinRewardFlow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UiRoot.h"
#include "play/GameMode.h"
#include "progression/ResourcesClaim.h"
#include "ui/ResourceCounterStrip.h"
#include "ui/RewardPopup.h"
#include "ui/RewardedVideoOffer.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"
#include "ui/UiKit.h"

namespace {
constexpr float TEXT_HEIGHT = 72.0f;
constexpr float RESULT_SETTLE_SECONDS = 0.35f;
}  // namespace

void WinRewardFlow::BuildPanel(engine::SceneObject& area, engine::SceneObject& flightLayer,
                               ResourceFactory& resources) {
    panel = &area;
    const float width = area.Layout().sizeDelta.x;
    counters = &ResourceCounterStrip::Build(area, "counters", 0.0f, 0.0f, width, resources, flightLayer);
    float y = ResourceCounterStrip::HEIGHT + UiKit::STEP;
    rewardText = &UiKit::PlainText(UiKit::Child(area, "reward", 0.0f, y, width, TEXT_HEIGHT), "",
                                   UiKit::POPUP_TITLE, true, ThemeColors::TEXT);
    y += TEXT_HEIGHT + UiKit::STEP;
    // A pill like the result's own buttons below it, so the offer reads as
    // one of the card's choices and not as a small print.
    doubleButton = &UiKit::Child(area, "double_button", 0.0f, y, width, UiKit::PILL_HEIGHT);
    UiKit::Pill(*doubleButton, "reward_double", false).onClick.Bind([this] { OfferDouble(); });
    area.SetActive(false);
}

void WinRewardFlow::Listen() {
    if (listening) return;
    UIPopupContainer::OpenPopupListeners().Subscribe({this, &WinRewardFlow::OnPopupOpened});
    listening = true;
}

// The mode's finish comes after its statistics, so a new best time is known.
void WinRewardFlow::Follow(GameMode* played) {
    if (played == mode) return;
    if (mode) mode->onFinishGame.Unsubscribe({this, &WinRewardFlow::OnFinishGame});
    mode = played;
    if (mode) mode->onFinishGame.Subscribe({this, &WinRewardFlow::OnFinishGame});
}

// The modes go down with the scene; only the process-wide list needs leaving.
void WinRewardFlow::OnDestroy() {
    if (!listening) return;
    UIPopupContainer::OpenPopupListeners().Unsubscribe({this, &WinRewardFlow::OnPopupOpened});
    listening = false;
}

bool WinRewardFlow::EnsurePanel() {
    if (panel) return true;
    if (!popupsRoot || !factory) return false;
    engine::SceneObject* card = popupsRoot->Find(std::string(resultPopupName) + "/card");
    engine::SceneObject* area = card ? card->Find("rewards") : nullptr;
    if (!area) return false;
    BuildPanel(*area, *card, *factory);
    return true;
}

void WinRewardFlow::OnFinishGame(bool win) {
    if (!win || !claim || !mode) return;
    EnsurePanel();
    claim->SetResources(rewards.OnCreateResources(mode->difficultIndex));
    claim->SetAnimationSlots(counters ? counters->FlightsFor(claim->Lines())
                                      : std::vector<ResourceSplitAmountAnimation*>{});
    claim->GrantNow();
    rewardToShow = true;
    doubled = false;
}

void WinRewardFlow::OnPopupOpened(UIPopup* popup) {
    if (!popup || popup->PopupName() != resultPopupName) return;
    if (panel) panel->SetActive(rewardToShow);
    if (!rewardToShow) return;
    rewardToShow = false;
    ShowInResult();
}

void WinRewardFlow::ShowInResult() {
    if (rewardText) rewardText->SetText(ResourcesClaim::DisplayText(claim->Lines()));
    if (doubleButton) doubleButton->SetActive(true);
    // Once the card stands still the line of icons flies into the counters.
    claim->FlyGrantedFrom(rewardText ? &rewardText->Object() : nullptr, RESULT_SETTLE_SECONDS);
}

void WinRewardFlow::OfferDouble() {
    if (!rewardPopup || !claim || doubled) return;
    rewardPopup->Open(
        *claim, {{"reward_watch_video", [this] { WatchForDouble(); }}, {"reward_no_thanks", nullptr}}, false);
}

// The same list once more for a video watched to its end; the reward popup
// comes back to fly it into its counters, without a second offer.
void WinRewardFlow::WatchForDouble() {
    if (!offer || !claim) return;
    offer->Watch([this] {
        doubled = true;
        if (doubleButton) doubleButton->SetActive(false);
        if (rewardPopup && rewardPopup->counters)
            claim->SetAnimationSlots(rewardPopup->counters->FlightsFor(claim->Lines()));
        claim->GrantNow();
        if (rewardPopup) rewardPopup->Open(*claim, {{"", nullptr}, {"reward_claim", nullptr}}, true);
    });
}
