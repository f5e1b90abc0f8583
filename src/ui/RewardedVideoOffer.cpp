/*
 * Starts a video when one is available and otherwise opens a notice that says why not. Build
 * stores the placement and the offline check and makes the notice popup in advance, so the failing
 * path only sets its text and shows it. Both watch methods return true when they asked for the
 * video and false when they opened the notice.
 */
#include "ui/RewardedVideoOffer.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "services/VideoAdsSetting.h"
#include "shared/IBoolCondition.h"
#include "ui/ConstValue.h"
#include "ui/LocalizedLabels.h"
#include "ui/PopupFrameBuilder.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"
#include "ui/UiKit.h"

RewardedVideoOffer& RewardedVideoOffer::Build(engine::SceneObject& parent, const NavigationRefs& nav,
                                              VideoAdsSetting* placement, IBoolCondition* noInternet) {
    auto& offer = parent.AddChild("rewarded_video_offer").AddComponent<RewardedVideoOffer>();
    offer.nav = nav;
    offer.placement = placement;
    offer.noInternet = noInternet;
    constexpr float CARD_HEIGHT = 620.0f;
    auto frame = PopupFrameBuilder::Build(nav, ConstValue::POPUP_NO_VIDEO, "no_video_title", CARD_HEIGHT);
    engine::SceneObject& body =
        UiKit::Child(*frame.card, "body", 48.0f, frame.contentTop, UiKit::POPUP_WIDTH - 96.0f,
                     frame.contentBottom - frame.contentTop);
    offer.notice = &frame.popup->Object();
    offer.reasonText = &UiKit::Text(body, "no_video_body", UiKit::BODY, false, ThemeColors::TEXT_SECONDARY);
    return offer;
}

// On false the reward is dropped without being run; a null placement counts as no video.
bool RewardedVideoOffer::Watch(std::function<void()> reward) {
    if (placement && placement->HasRewardVideo()) {
        placement->WatchVideo(std::move(reward));
        return true;
    }
    TellNoVideo();
    return false;
}

// Here the caller's condition decides, not the stored placement, and closed is handed on only when
// it holds.
bool RewardedVideoOffer::WatchInterstitial(VideoAdsSetting& interstitial, const IBoolCondition& available,
                                           std::function<void()> closed) {
    if (available.BoolValueCondtion()) {
        interstitial.WatchVideo(std::move(closed));
        return true;
    }
    TellNoVideo();
    return false;
}

void RewardedVideoOffer::TellNoVideo() {
    // Without an offline check the player counts as online. The text is chosen on each call, so an
    // offline notice does not linger into the next opening.
    const bool offline = noInternet && noInternet->BoolValueCondtion();
    if (reasonText) LocalizedLabels::Show(*reasonText, offline ? "no_video_offline" : "no_video_body");
    // Over every popup already open (popups are drawn in the order they were built).
    if (notice) notice->SetAsLastSibling();
    if (nav.popups) nav.popups->OnShowPopup(ConstValue::POPUP_NO_VIDEO);
}
