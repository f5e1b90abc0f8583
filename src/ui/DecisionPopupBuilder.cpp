/*
 * Builds the card of a popup that closes through its two choices alone. Build takes the shared
 * frame, strips its ways to close, then stacks disc, message and caption downwards from contentTop
 * and places the pills upwards from the card's bottom edge. It binds no click and leaves the
 * message empty: the caller gets the parts in a Decision and has to fill the text and give both
 * buttons their actions, closing included.
 */
#include "ui/DecisionPopupBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/ButtonCloseCurrentPopup.h"
#include "ui/PopupFrameBuilder.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopup.h"
#include "ui/UiKit.h"

namespace {

constexpr float SIDE = 48.0f;
constexpr float INNER_WIDTH = UiKit::POPUP_WIDTH - 2.0f * SIDE;
constexpr float BUTTON_GAP = 24.0f;
constexpr float MESSAGE_HEIGHT = 96.0f;
// Two lines of caption text.
constexpr float CAPTION_HEIGHT = 96.0f;

}  // namespace

DecisionPopupBuilder::Decision DecisionPopupBuilder::Build(const NavigationRefs& nav, const std::string& name,
                                                           const Texts& texts, float extraHeight) {
    const float cardHeight = CARD_HEIGHT + extraHeight;
    const auto frame = PopupFrameBuilder::Build(nav, name, texts.titleKey, cardHeight);
    engine::SceneObject& card = *frame.card;
    // The shared frame comes with its ways to close, so they are removed after it is built; the
    // back key needs its own flag below.
    RemoveCloseAffordances(frame.popup->Object(), card);
    frame.popup->preventClosePopupByESCClicked = true;

    Decision made;
    made.popup = frame.popup;
    made.card = &card;

    float y = frame.contentTop;
    engine::SceneObject& disc =
        UiKit::Child(card, "icon_disc", (UiKit::POPUP_WIDTH - ICON_DISC) * 0.5f, y, ICON_DISC, ICON_DISC);
    // Half the disc's size as radius makes it round: 84 for a disc of 168. The icon inside is 84
    // wide with 42 on each side.
    UiKit::Panel(disc, texts.discRole, ICON_DISC * 0.5f).raycastTarget = false;
    UiKit::Icon(
        UiKit::Child(disc, "icon", ICON_DISC * 0.25f, ICON_DISC * 0.25f, ICON_DISC * 0.5f, ICON_DISC * 0.5f),
        texts.icon, texts.iconRole);
    y += ICON_DISC + 3.0f * UiKit::STEP;

    made.message = &UiKit::PlainText(UiKit::Child(card, "message", SIDE, y, INNER_WIDTH, MESSAGE_HEIGHT), "",
                                     UiKit::BODY, true, ThemeColors::TEXT);
    y += MESSAGE_HEIGHT + 2.0f * UiKit::STEP;
    auto& caption = UiKit::Text(UiKit::Child(card, "caption", SIDE, y, INNER_WIDTH, CAPTION_HEIGHT),
                                texts.captionKey, UiKit::CAPTION, false, ThemeColors::TEXT_SECONDARY);
    // Top alignment keeps a one-line caption close under the message instead of in the middle of
    // its two-line box.
    caption.vertical = engine::VerticalAlign::Top;

    // The pills sit where the chrome's close pill was, the primary one above.
    const float secondaryTop = cardHeight - SIDE - UiKit::PILL_HEIGHT;
    // Both tops are derived from cardHeight, so an extraHeight of 100 moves both pills down by 100
    // and leaves that much more room under the caption.
    const float primaryTop = secondaryTop - BUTTON_GAP - UiKit::PILL_HEIGHT;
    made.primary =
        &UiKit::Pill(UiKit::Child(card, "primary_button", SIDE, primaryTop, INNER_WIDTH, UiKit::PILL_HEIGHT),
                     texts.primaryKey, true);
    made.secondary = &UiKit::Pill(
        UiKit::Child(card, "secondary_button", SIDE, secondaryTop, INNER_WIDTH, UiKit::PILL_HEIGHT),
        texts.secondaryKey, false);
    return made;
}

// Tapping beside the card or on a close pill would leave the question
// unanswered; only the two choices close this popup.
void DecisionPopupBuilder::RemoveCloseAffordances(engine::SceneObject& popupObject,
                                                  engine::SceneObject& card) {
    // Just the closing component goes; the backdrop object itself stays behind the card. The close
    // pill is destroyed whole. A frame that lacks either part is left as it is.
    if (engine::SceneObject* backdrop = popupObject.Find("backdrop"))
        if (auto* closer = backdrop->GetComponent<ButtonCloseCurrentPopup>()) closer->Destroy();
    if (engine::SceneObject* close = card.Find("close_button")) close->Destroy();
}
