/*
 * Turns a granted claim into a card with up to three items and two buttons. Build creates the
 * parts once; Open then fills them for one reward: it binds the buttons, places the items, shows
 * the popup and, after a short delay, starts the flights and the star burst. The popup grants
 * nothing itself, and what a button does beyond closing comes from the caller.
 */
#include "ui/RewardPopup.h"

#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UiRoot.h"
#include "progression/ResourceFactory.h"
#include "progression/ResourcesClaim.h"
#include "services/ButtonWatchAds.h"
#include "ui/ButtonCloseCurrentPopup.h"
#include "ui/ConstValue.h"
#include "ui/LocalizedLabels.h"
#include "ui/PopupFrameBuilder.h"
#include "ui/ResourceCounterStrip.h"
#include "ui/ResourceItem.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"
#include "ui/UiKit.h"

namespace {

constexpr float SIDE = 48.0f;
constexpr float INNER = UiKit::POPUP_WIDTH - 2.0f * SIDE;
constexpr float CARD_HEIGHT = 960.0f;
constexpr float ITEM_WIDTH = 240.0f;
constexpr float ITEM_ICON = 132.0f;

// Stacks the disc and the amount: 132 + 12 + 60 = 204, which is the row's height of ITEM_ICON +
// 72. The x of 0 and the star are only a start; ShowItems sets both for each reward.
ResourceItem& BuildItem(engine::SceneObject& row, int index) {
    engine::SceneObject& object =
        UiKit::Child(row, "item_" + std::to_string(index), 0.0f, 0.0f, ITEM_WIDTH, ITEM_ICON + 72.0f);
    auto& item = object.AddComponent<ResourceItem>();
    engine::SceneObject& disc =
        UiKit::Child(object, "disc", (ITEM_WIDTH - ITEM_ICON) * 0.5f, 0.0f, ITEM_ICON, ITEM_ICON);
    UiKit::Panel(disc, ThemeColors::ACCENT_SOFT, ITEM_ICON * 0.5f).raycastTarget = false;
    engine::SceneObject& icon =
        UiKit::Child(disc, "icon", ITEM_ICON * 0.2f, ITEM_ICON * 0.2f, ITEM_ICON * 0.6f, ITEM_ICON * 0.6f);
    item.resourceImage = &UiKit::Icon(icon, "Icons/star.svg", ThemeColors::ACCENT);
    item.beforeresourceAmount = "+";
    item.resourceAmountDisplay =
        &UiKit::PlainText(UiKit::Child(object, "amount", 0.0f, ITEM_ICON + 12.0f, ITEM_WIDTH, 60.0f), "",
                          UiKit::POPUP_TITLE, true, ThemeColors::TEXT);
    return item;
}

}  // namespace

RewardPopup& RewardPopup::Build(const NavigationRefs& nav, ResourceFactory& factory) {
    auto frame = PopupFrameBuilder::Build(nav, ConstValue::POPUP_REWARD, "reward_title", CARD_HEIGHT);
    engine::SceneObject& card = *frame.card;
    // A reward is taken with one of the two buttons, not brushed away.
    if (engine::SceneObject* close = card.Find("close_button")) close->Destroy();
    // Only the closing component goes; the backdrop object itself stays.
    if (engine::SceneObject* backdrop = frame.popup->Object().Find("backdrop"))
        if (auto* closer = backdrop->GetComponent<ButtonCloseCurrentPopup>()) closer->Destroy();
    // Shuts the ESC key as a way out too, so the player can't leave without one of the button
    // actions.
    frame.popup->preventClosePopupByESCClicked = true;

    auto& popup = frame.popup->Object().AddComponent<RewardPopup>();
    popup.nav = nav;
    popup.popup = frame.popup;
    float y = frame.contentTop;
    // The card doubles as the flight layer for the pieces on their way to the counters.
    popup.counters = &ResourceCounterStrip::Build(card, "counters", SIDE, y, INNER, factory, card);
    y += ResourceCounterStrip::HEIGHT + 4.0f * UiKit::STEP;

    popup.itemsRow = &UiKit::Child(card, "items", SIDE, y, INNER, ITEM_ICON + 72.0f);
    for (int i = 0; i < MAX_ITEMS; ++i) popup.items.push_back(&BuildItem(*popup.itemsRow, i));
    // A 1 by 1 object at the middle of the card and of the discs' height, so the burst has its
    // origin there.
    engine::SceneObject& effect =
        UiKit::Child(card, "effect", UiKit::POPUP_WIDTH * 0.5f, y + ITEM_ICON * 0.5f, 1.0f, 1.0f);
    popup.effect_reward = &effect.AddComponent<engine::ParticleBurst>();
    popup.effect_reward->sprite = "Icons/star.svg";
    popup.effect_reward->color = ThemeColors::Current(ThemeColors::ACCENT);
    y += ITEM_ICON + 72.0f + 3.0f * UiKit::STEP;
    auto& caption = UiKit::Text(UiKit::Child(card, "caption", SIDE, y, INNER, 96.0f), "reward_caption",
                                UiKit::CAPTION, false, ThemeColors::TEXT_SECONDARY);
    caption.vertical = engine::VerticalAlign::Top;

    // The buttons are placed from the bottom edge upwards: claim ends 48 above it and the video
    // button two steps above claim. The content before them is placed from the top, so a taller
    // row eats into the space between.
    const float claimTop = CARD_HEIGHT - SIDE - UiKit::PILL_HEIGHT;
    const float videoTop = claimTop - 2.0f * UiKit::STEP - UiKit::PILL_HEIGHT;
    engine::SceneObject& video =
        UiKit::Child(card, "watch_video_button", SIDE, videoTop, INNER, UiKit::PILL_HEIGHT);
    popup.buttonWatchVideo = &UiKit::Pill(video, "reward_watch_video", true);
    popup.buttonWatchVideoText = video.Find("label")->GetComponent<engine::Label>();
    popup.watchGuard = &video.AddComponent<ButtonWatchAds>();
    popup.watchGuard->button = popup.buttonWatchVideo;
    engine::SceneObject& claim =
        UiKit::Child(card, "claim_button", SIDE, claimTop, INNER, UiKit::PILL_HEIGHT);
    popup.buttonClaim = &UiKit::Pill(claim, "reward_claim", false);
    popup.buttonClaimText = claim.Find("label")->GetComponent<engine::Label>();
    return popup;
}

void RewardPopup::Open(ResourcesClaim& granted, std::vector<ButtonAction> actions, bool fly) {
    // Both actions are indexed below, so a shorter list has to return before anything is changed.
    if (actions.size() < 2) {
        engine::Logger::Error("[RewardPopup] opened without its two button actions; it stays closed.");
        return;
    }
    claim = fly ? &granted : nullptr;
    // The name has to be read before the next line moves the action away.
    buttonWatchVideo->Object().SetActive(!actions[0].buttonName.empty());
    SetUpButton(*buttonWatchVideo, buttonWatchVideoText, std::move(actions[0]));
    SetUpButton(*buttonClaim, buttonClaimText, std::move(actions[1]));
    ShowItems(granted.Lines());
    // Over every popup already open (popups are drawn in the order they were built).
    Object().SetAsLastSibling();
    if (nav.popups) nav.popups->OnShowPopup(ConstValue::POPUP_REWARD);
    // After the card has faded in: the items' places are known then.
    const float settle = popup ? popup->GetAnimDuration() + 0.1f : 0.3f;
    // The first item's object is passed as the origin for the whole claim.
    if (claim) claim->FlyGrantedFrom(items.empty() ? nullptr : &items[0]->Object(), settle);
    engine::Tweens::Delay(settle, &Object()).OnComplete([this] { PlayEffect(); });
}

void RewardPopup::SetUpButton(engine::Button& button, engine::Label* label, ButtonAction action) {
    if (label && !action.buttonName.empty()) LocalizedLabels::Show(*label, action.buttonName);
    // The popup is reused, so the binding of the last opening has to go, or one tap would run both
    // actions.
    button.onClick.Clear();
    ButtonWatchAds* guard = &button == buttonWatchVideo ? watchGuard : nullptr;
    button.onClick.Bind([this, guard, run = std::move(action.action)] {
        // The guard hears of the tap first, then the popup is hidden, and the action runs last, so
        // a popup opened by the action comes after this one was told to hide.
        if (guard) guard->OnClicked();
        if (nav.popups) nav.popups->Hide(ConstValue::POPUP_REWARD);
        if (run) run();
    });
}

void RewardPopup::ShowItems(const std::vector<ResourceData>& lines) {
    const int shown = std::min<int>(MAX_ITEMS, static_cast<int>(lines.size()));
    const float width = itemsRow ? itemsRow->Layout().sizeDelta.x : 0.0f;
    // Centres the visible items: in a row 804 wide, two items give (804 - 480) / 2 = 162, so they
    // sit at 162 and 402. Lines past the third get no item.
    const float left = (width - shown * ITEM_WIDTH) * 0.5f;
    for (int i = 0; i < MAX_ITEMS; ++i) {
        ResourceItem& item = *items[static_cast<std::size_t>(i)];
        item.Object().SetActive(i < shown);
        // A hidden item keeps its old content; it is set again before it is next shown.
        if (i >= shown) continue;
        const ResourceData& line = lines[static_cast<std::size_t>(i)];
        // Indexed by the number of the resource id, so the order here must match that enum. The
        // mask keeps the index within the four entries: a value of 5 would read entry 1.
        static const char* ICONS[] = {"Icons/star.svg", "Icons/bulb.svg", "Icons/heart.svg",
                                      "Icons/star.svg"};
        item.Setup(ICONS[static_cast<int>(line.resourceId) & 3], line.amount);
        item.Object().Layout().anchoredPosition.x = left + i * ITEM_WIDTH;
    }
}

void RewardPopup::PlayEffect() {
    if (effect_reward) effect_reward->Play();
    for (ResourceItem* item : items) {
        if (!item->Object().ActiveSelf() || !item->resourceImage) continue;
        engine::SceneObject& icon = item->resourceImage->Object();
        // Starts at 1.3 and shrinks to 1; OutBack dips a little below 1 before it settles, which
        // gives the icon its pop.
        icon.Layout().scale = {1.3f, 1.3f};
        engine::Tweens::Scale(icon, 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
    }
}
