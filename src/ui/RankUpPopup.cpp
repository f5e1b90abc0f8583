/*
 * Lays out one card from top to bottom and refills it on each opening. Build adds the component to
 * the popup frame's own object, so Object() in Open is the whole popup, and keeps pointers to the
 * parts that change. Open fills those parts for the new tier before it asks the popup container to
 * show the card. The link to all ranks only calls a callback that the popup's owner sets.
 */
#include "ui/RankUpPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/BenefitUserLevelUpDataContainerSO.h"
#include "ui/ConstValue.h"
#include "ui/LocalizedLabels.h"
#include "ui/PopupFrameBuilder.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"
#include "ui/UiKit.h"
#include "ui/UserMedalItem.h"

namespace {

constexpr float SIDE = 48.0f;
constexpr float INNER = UiKit::POPUP_WIDTH - 2.0f * SIDE;
constexpr float LINK_HEIGHT = 96.0f;
// The base 900 plus the link's 96 and one step of spacing, so a taller link makes the card taller
// too.
constexpr float CARD_HEIGHT = 900.0f + LINK_HEIGHT + UiKit::STEP;
constexpr float MEDAL = 220.0f;

}  // namespace

RankUpPopup& RankUpPopup::Build(const NavigationRefs& nav) {
    auto frame = PopupFrameBuilder::Build(nav, ConstValue::POPUP_RANK_UP, "rank_up_title", CARD_HEIGHT);
    engine::SceneObject& card = *frame.card;
    auto& popup = frame.popup->Object().AddComponent<RankUpPopup>();
    popup.nav = nav;
    popup.popup = frame.popup;
    float y = frame.contentTop + UiKit::STEP;
    engine::SceneObject& disc =
        UiKit::Child(card, "medal", (UiKit::POPUP_WIDTH - MEDAL) * 0.5f, y, MEDAL, MEDAL);
    UiKit::Panel(disc, ThemeColors::ACCENT_SOFT, MEDAL * 0.5f).raycastTarget = false;
    popup.medal = &disc.AddComponent<UserMedalItem>();
    popup.medal->showLevel = false;
    // The medal is inset by 18% on each side and takes 64% of the disc: 39.6 + 140.8 + 39.6 = 220.
    UserMedalItem::BuildMedal(*popup.medal, disc, MEDAL * 0.18f, MEDAL * 0.18f, MEDAL * 0.64f);
    y += MEDAL + 2.0f * UiKit::STEP;
    popup.titleText = &UiKit::PlainText(UiKit::Child(card, "rank", SIDE, y, INNER, 72.0f), "",
                                        UiKit::POPUP_TITLE, true, ThemeColors::TEXT);
    // Open never writes the title itself: it passes tier and level to the medal, which holds this
    // label.
    popup.medal->userInfoText = popup.titleText;
    y += 72.0f + 2.0f * UiKit::STEP;
    popup.newBenefitsInfoText = &UiKit::PlainText(UiKit::Child(card, "benefits", SIDE, y, INNER, 200.0f), "",
                                                  UiKit::BODY, false, ThemeColors::TEXT_SECONDARY);
    popup.newBenefitsInfoText->vertical = engine::VerticalAlign::Top;
    y += 200.0f + UiKit::STEP;
    // A quiet link under the benefits: the close pill stays the answer.
    engine::SceneObject& link = UiKit::Child(card, "all_ranks_button", SIDE, y, INNER, LINK_HEIGHT);
    link.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
    UiKit::Text(UiKit::Child(link, "label", 0.0f, 0.0f, INNER, LINK_HEIGHT), "rank_up_all_ranks", UiKit::BODY,
                true, ThemeColors::ACCENT);
    // The callback is read at the tap, so it may be set after Build; while it is empty a tap does
    // nothing.
    link.AddComponent<engine::Button>().onClick.Bind([&popup] {
        if (popup.onOpenBenefits) popup.onOpenBenefits();
    });
    return popup;
}

void RankUpPopup::Open(const BenefitUserLevelUpData& tier, int level) {
    if (medal) medal->Setup(tier, level);
    if (newBenefitsInfoText)
        newBenefitsInfoText->SetText(
            LocalizedLabels::Lines(BenefitUserLevelUpDataContainerSO::BenefitKeys(tier)));
    // Over every popup already open (popups are drawn in the order they were built).
    Object().SetAsLastSibling();
    if (nav.popups) nav.popups->OnShowPopup(ConstValue::POPUP_RANK_UP);
}
