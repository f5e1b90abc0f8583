/*
 * Shows a full-screen card for one of the game's modes, counts down and reports whether it was
 * watched to the end. Build creates the popup once; each Present stores a callback, picks the next
 * mode and opens the popup. Update then runs the clock, and either it or the close button leads to
 * End, which hides the card and calls back. The pending callback doubles as the running flag:
 * while it is empty, Update and CloseEarly do nothing.
 */
#include "ui/VideoAdsHouseCard.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "ui/ConstValue.h"
#include "ui/LocalizedLabels.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"
#include "ui/UIProgressBar.h"
#include "ui/UiKit.h"
#include "util/StringUtility.h"

namespace {

struct HouseMode {
    const char* icon;
    const char* titleKey;
    const char* taglineKey;
};

// Present cycles through these in order and takes the count from the array, so a row can be added
// without other changes.
constexpr HouseMode MODES[] = {
    {"Icons/calendar.svg", "mode_daily", "card_daily_subtitle"},
    {"Icons/map.svg", "mode_journey", "card_journey_subtitle"},
    {"Icons/swords.svg", "mode_battle", "card_battle_subtitle"},
    {"Icons/compass.svg", "mode_explore", "card_explore_subtitle"},
};
constexpr float DISC = 360.0f;

}  // namespace

// Needs both popupsRoot and popups set in nav, as they are used here without a null check.
VideoAdsHouseCard& VideoAdsHouseCard::Build(const NavigationRefs& nav) {
    engine::SceneObject& object = nav.popupsRoot->AddChild(ConstValue::POPUP_HOUSE_AD);
    object.Layout().Stretch();
    auto& popup = object.AddComponent<UIPopup>();
    popup.popupName = ConstValue::POPUP_HOUSE_AD;
    popup.animType = UIPopup::AnimType::Fade;
    // Closing is left to the countdown and the close button, which both go through End and so
    // answer the caller.
    popup.preventClosePopupByESCClicked = true;
    popup.showBanner = false;
    popup.beginMove = popup.centerMove = popup.endMove = {0.0f, 0.0f};

    // The whole screen is the card: an ad covers the game while it plays.
    engine::SceneObject& card = object.AddChild("card");
    card.Layout().Stretch();
    UiKit::Panel(card, ThemeColors::ACCENT);
    popup.animContainer = &card;
    auto& house = object.AddComponent<VideoAdsHouseCard>();
    house.nav = nav;

    engine::SceneObject& badge = UiKit::Child(card, "countdown", 48.0f, 96.0f, 336.0f, 96.0f);
    UiKit::Panel(badge, ThemeColors::ON_ACCENT, 48.0f).raycastTarget = false;
    house.countdownText = &UiKit::PlainText(UiKit::Child(badge, "text", 24.0f, 0.0f, 288.0f, 96.0f), "",
                                            UiKit::BODY, true, ThemeColors::ACCENT);
    house.countdownText->wrap = false;

    // Leaves 48 to the right on a 1080 wide layout, and shares its vertical centre, 144, with the
    // countdown badge.
    engine::SceneObject& close =
        UiKit::Child(card, "close_button", 1080.0f - 48.0f - 120.0f, 84.0f, 120.0f, 120.0f);
    UiKit::Panel(close, ThemeColors::ON_ACCENT, 60.0f);
    UiKit::Icon(UiKit::Child(close, "icon", 30.0f, 30.0f, 60.0f, 60.0f), "Icons/close.svg",
                ThemeColors::ACCENT);
    // Capturing house by reference works because the button sits below the object that carries
    // house.
    close.AddComponent<engine::Button>().onClick.Bind([&house] { house.CloseEarly(); });

    house.iconDisc = &UiKit::Child(card, "disc", (1080.0f - DISC) * 0.5f, 520.0f, DISC, DISC);
    UiKit::Panel(*house.iconDisc, ThemeColors::ON_ACCENT, DISC * 0.5f).raycastTarget = false;
    // The icon is centred in the disc: 0.22 on either side of 0.56 makes up the whole, or 79.2,
    // 201.6 and 79.2 of 360.
    house.modeIcon =
        &UiKit::Child(*house.iconDisc, "icon", DISC * 0.22f, DISC * 0.22f, DISC * 0.56f, DISC * 0.56f);
    UiKit::Icon(*house.modeIcon, MODES[0].icon, ThemeColors::ACCENT);
    house.titleText = &UiKit::PlainText(UiKit::Child(card, "title", 90.0f, 960.0f, 900.0f, 130.0f), "",
                                        UiKit::MENU_TITLE * 0.75f, true, ThemeColors::ON_ACCENT);
    house.taglineText = &UiKit::PlainText(UiKit::Child(card, "tagline", 90.0f, 1104.0f, 900.0f, 72.0f), "",
                                          UiKit::BODY, false, ThemeColors::ON_ACCENT);
    UiKit::Text(UiKit::Child(card, "house_caption", 90.0f, 1260.0f, 900.0f, 60.0f), "house_ad_caption",
                UiKit::CAPTION, false, ThemeColors::ON_ACCENT);

    house.progress = &UIProgressBar::Build(card, "progress", 90.0f, 1680.0f, 900.0f, 16.0f,
                                           ThemeColors::ACCENT_SOFT, ThemeColors::ON_ACCENT);
    // Update moves the bar each frame, so the bar's own animation would only lag behind.
    house.progress->fillAmountAnimation = false;

    nav.popups->AddPopup(ConstValue::POPUP_HOUSE_AD, popup);
    return house;
}

// Takes over the callback, which End calls once with true after a full countdown and false
// otherwise.
void VideoAdsHouseCard::Present(bool /*rewarded*/, Finished finished) {
    // A card still running is ended first, so its caller gets an answer before its callback is
    // replaced.
    if (pending) End(false);
    pending = std::move(finished);
    secondsLeft = SECONDS;
    // Wraps round at the end of the table: with four modes, 3 is followed by 0.
    ShowMode((shownMode + 1) % static_cast<int>(std::size(MODES)));
    if (progress) progress->SetProgressImmediate(SECONDS, 0.0f);
    ShowCountdown(static_cast<int>(SECONDS));
    // Over every popup already open (popups are drawn in the order they were built).
    Object().SetAsLastSibling();
    if (nav.popups) nav.popups->OnShowPopup(ConstValue::POPUP_HOUSE_AD);
    if (iconDisc) {
        // Set back on each showing, since the last pulse left the disc at full size or stopped
        // partway.
        iconDisc->Layout().scale = {0.8f, 0.8f};
        pulse = engine::Tweens::Scale(*iconDisc, 1.0f, 0.6f).SetEase(engine::Ease::OutBack);
    }
}

void VideoAdsHouseCard::ShowMode(int index) {
    shownMode = index;
    const HouseMode& mode = MODES[index];
    if (modeIcon)
        if (auto* image = modeIcon->GetComponent<engine::Image>()) image->sprite = mode.icon;
    if (titleText) LocalizedLabels::Show(*titleText, mode.titleKey);
    if (taglineText) LocalizedLabels::Show(*taglineText, mode.taglineKey);
}

void VideoAdsHouseCard::Update(float deltaTime) {
    if (!pending) return;
    // Rounding up keeps 1 on show until the time is really over. Going from 4.02 to 3.97 changes
    // the number from 5 to 4, and only such a change rewrites the label.
    const int before = static_cast<int>(std::ceil(secondsLeft));
    secondsLeft -= deltaTime;
    const int now = std::max(0, static_cast<int>(std::ceil(secondsLeft)));
    // Time below zero is cut off, so a long last frame can't push the bar past SECONDS.
    if (progress) progress->SetProgressImmediate(SECONDS, SECONDS - std::max(0.0f, secondsLeft));
    if (now != before) ShowCountdown(now);
    // Comes last because the callback may start another card, whose fresh state this frame must
    // not touch.
    if (secondsLeft <= 0.0f) End(true);
}

// The braces receive the localized label, so 5 seconds reads as that label, a dot and 5.
void VideoAdsHouseCard::ShowCountdown(int seconds) {
    if (countdownText)
        LocalizedLabels::Show(*countdownText, "house_ad_label",
                              StringUtility::CreateStringWithParams("{} · ", seconds));
}

// The check keeps a second tap, after the card has ended, from running End again.
void VideoAdsHouseCard::CloseEarly() {
    if (pending) End(false);
}

void VideoAdsHouseCard::End(bool watchedToEnd) {
    // The callback is moved out and pending cleared before it is called, so it can present a new
    // card without that card's callback being wiped. The explicit null is needed because a
    // moved-from callable need not be empty.
    Finished finished = std::move(pending);
    pending = nullptr;
    // A card closed early may still be growing its disc.
    pulse.Kill();
    if (nav.popups) nav.popups->Hide(ConstValue::POPUP_HOUSE_AD);
    if (finished) finished(watchedToEnd);
}
