/*
 * Shows what an award of levels brought and offers to double its resources once. CollectRewards
 * works out the content, Build lays out the card, and Open fills and shows it, then starts the
 * flight of resources granted earlier. A tap on the bonus button goes through the offer to
 * PayDouble, which grants the shown resources a second time. The award counter and the paid flag
 * tie that payment to the award on screen.
 */
#include "ui/LevelUpPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UiRoot.h"
#include "progression/BenefitUserLevelUpDataContainerSO.h"
#include "progression/ResourcesClaim.h"
#include "ui/ConstValue.h"
#include "ui/LocalizedLabels.h"
#include "ui/PopupFrameBuilder.h"
#include "ui/ResourceCounterStrip.h"
#include "ui/RewardedVideoOffer.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"
#include "ui/UiKit.h"
#include "ui/UserMedalItem.h"
#include "util/StringUtility.h"

namespace {

constexpr float SIDE = 48.0f;
constexpr float INNER = UiKit::POPUP_WIDTH - 2.0f * SIDE;
// The pill and the two steps are the room for the bonus row, the same amount Build subtracts when
// placing it.
constexpr float CARD_HEIGHT = 1000.0f + UiKit::PILL_HEIGHT + 2.0f * UiKit::STEP;
constexpr float MEDAL = 180.0f;

// Merges by resource id: lines of 50 and 30 for one id become a single line of 80, which keeps the
// place and name of the first.
void AddSummed(std::vector<ResourceData>& list, const ResourceData& line) {
    for (auto& entry : list)
        if (entry.resourceId == line.resourceId) {
            entry.amount += line.amount;
            return;
        }
    list.push_back({line.resourceName, line.resourceId, line.amount});
}

// Builds the button and its "done" mark in the same place; ShowBonusState decides which of them is
// active, never both.
void BuildBonus(engine::SceneObject& card, float y, LevelUpPopup& popup) {
    engine::SceneObject& button = UiKit::Child(card, "bonus_button", SIDE, y, INNER, UiKit::PILL_HEIGHT);
    UiKit::Pill(button, "level_up_double", true).onClick.Bind([&popup] { popup.OnDoubleClicked(); });
    popup.bonusButton = &button;
    // Where the button was: the doubling is done, and the place answers no tap.
    engine::SceneObject& done = UiKit::Child(card, "bonus_done", SIDE, y, INNER, UiKit::PILL_HEIGHT);
    UiKit::Icon(UiKit::Child(done, "icon", INNER * 0.5f - 168.0f, 30.0f, 60.0f, 60.0f), "Icons/check.svg",
                ThemeColors::ACCENT);
    // The icon ends 108 left of the centre and the text starts 96 left of it, a gap of 12. The
    // text's box ends 48 short of the right edge.
    auto& text = UiKit::Text(UiKit::Child(done, "label", INNER * 0.5f - 96.0f, 0.0f, INNER * 0.5f + 48.0f,
                                          UiKit::PILL_HEIGHT),
                             "level_up_doubled", UiKit::BUTTON_LABEL, true, ThemeColors::ACCENT);
    text.horizontal = engine::HorizontalAlign::Left;
    done.SetActive(false);
    popup.bonusDone = &done;
}

}  // namespace

LevelUpPopup::Content LevelUpPopup::CollectRewards(int level, int gained, ISearch<int, std::string>* unlocks,
                                                   const BenefitUserLevelUpDataContainerSO* tiers) {
    Content content;
    // Level 7 with 3 gained runs over 5, 6 and 7. A gain of zero or less counts as one, so the
    // reached level itself is still collected.
    for (int k = level - std::max(gained, 1) + 1; k <= level; ++k) {
        if (unlocks) {
            std::string key = unlocks->Search(k);
            if (!key.empty()) content.unlockedKeys.push_back(std::move(key));
        }
        const BenefitUserLevelUpData* tier = tiers ? tiers->Find(k) : nullptr;
        // A level without a tier pays nothing, but its unlock key has already been added.
        if (!tier) continue;
        for (const auto& line : tier->resourcesClaimLevelUp) AddSummed(content.resources, line);
    }
    return content;
}

// Stacks the parts downwards with y as the running top edge. The reward sources, the claims and
// the bonus wiring are not set here; the other methods check them for null, so a popup without
// them still opens.
LevelUpPopup& LevelUpPopup::Build(const NavigationRefs& nav, ResourceFactory& factory) {
    auto frame = PopupFrameBuilder::Build(nav, ConstValue::POPUP_LEVEL_UP, "level_up_title", CARD_HEIGHT);
    engine::SceneObject& card = *frame.card;
    auto& popup = frame.popup->Object().AddComponent<LevelUpPopup>();
    popup.nav = nav;
    popup.popup = frame.popup;
    float y = frame.contentTop;
    popup.counters = &ResourceCounterStrip::Build(card, "counters", SIDE, y, INNER, factory, card);
    y += ResourceCounterStrip::HEIGHT + 3.0f * UiKit::STEP;

    engine::SceneObject& disc =
        UiKit::Child(card, "medal", (UiKit::POPUP_WIDTH - MEDAL) * 0.5f, y, MEDAL, MEDAL);
    UiKit::Panel(disc, ThemeColors::ACCENT_SOFT, MEDAL * 0.5f).raycastTarget = false;
    popup.medal = &disc.AddComponent<UserMedalItem>();
    // The medal is inset by 0.18 of the disc on both sides: 32.4 + 115.2 + 32.4 = 180.
    UserMedalItem::BuildMedal(*popup.medal, disc, MEDAL * 0.18f, MEDAL * 0.18f, MEDAL * 0.64f);
    y += MEDAL + UiKit::STEP;
    popup.levelText = &UiKit::PlainText(UiKit::Child(card, "level", SIDE, y, INNER, 72.0f), "",
                                        UiKit::POPUP_TITLE, true, ThemeColors::ACCENT);
    y += 72.0f + UiKit::STEP;
    popup.unlockedInfoText = &UiKit::PlainText(UiKit::Child(card, "unlocked", SIDE, y, INNER, 110.0f), "",
                                               UiKit::BODY, false, ThemeColors::TEXT);
    y += 110.0f + UiKit::STEP;
    popup.resourcesText = &UiKit::PlainText(UiKit::Child(card, "resources", SIDE, y, INNER, 72.0f), "",
                                            UiKit::POPUP_TITLE, true, ThemeColors::TEXT);
    BuildBonus(card, frame.contentBottom + 36.0f - UiKit::PILL_HEIGHT - 2.0f * UiKit::STEP, popup);
    // The chrome's close pill takes the resources: it becomes the claim button.
    if (engine::SceneObject* close = card.Find("close_button"))
        if (engine::SceneObject* label = close->Find("label"))
            if (auto* text = label->GetComponent<engine::Label>())
                LocalizedLabels::Show(*text, "level_up_claim");
    return popup;
}

// Fills the labels before the popup is shown. Nothing is granted here: the resources must already
// have been granted through the claim, as LevelUpFlow::OnLevelsAwarded does.
void LevelUpPopup::Open(int level, int gained) {
    const Content content = CollectRewards(level, gained, searchUnlockedDataInfo, searchBenefitData);
    // A new award, a new chance to double it.
    ++awardShown;
    bonusPaid = false;
    shownResources = content.resources;
    ShowBonusState();
    if (levelText) levelText->SetText(StringUtility::CreateStringWithParams("Lv.", level));
    // Without a tier for this level the medal keeps what it showed before.
    if (medal && searchBenefitData)
        if (const BenefitUserLevelUpData* tier = searchBenefitData->Find(level)) medal->Setup(*tier, level);
    if (unlockedInfoText) unlockedInfoText->SetText(LocalizedLabels::Lines(content.unlockedKeys));
    if (resourcesText) resourcesText->SetText(ResourcesClaim::DisplayText(content.resources));
    // Over every popup already open (popups are drawn in the order they were built).
    Object().SetAsLastSibling();
    if (nav.popups) nav.popups->OnShowPopup(ConstValue::POPUP_LEVEL_UP);
    // The flight waits for the popup's own animation plus 0.1, so a duration of 0.3 gives 0.4.
    if (claim)
        claim->FlyGrantedFrom(resourcesText ? &resourcesText->Object() : nullptr,
                              popup ? popup->GetAnimDuration() + 0.1f : 0.3f);
}

void LevelUpPopup::OnDoubleClicked() {
    if (bonusPaid || shownResources.empty() || !offer || !bonusPlacement || !bonusAvailable) return;
    // Copied into the callback, so PayDouble can tell whether Open has shown another award
    // meanwhile.
    const int award = awardShown;
    offer->WatchInterstitial(*bonusPlacement, *bonusAvailable, [this, award] { PayDouble(award); });
}

void LevelUpPopup::PayDouble(int award) {
    // A close that comes after another award was shown pays nothing: the
    // player chose to double the award on screen then.
    if (award != awardShown || bonusPaid || !bonusClaim) return;
    // Set before paying, so a second callback for the same award stops at the check above.
    bonusPaid = true;
    // Only the single amount is claimed: 50 granted with the level and 50 here make the double.
    bonusClaim->SetResources(shownResources);
    if (counters) bonusClaim->SetAnimationSlots(counters->FlightsFor(shownResources));
    bonusClaim->GrantNow();
    // Comes before the flight because the flight starts from bonusDone, which this call activates.
    ShowBonusState();
    bonusClaim->FlyGrantedFrom(bonusDone, 0.1f);
}

void LevelUpPopup::ShowBonusState() {
    // With no resources or no placement both objects stay hidden, and the place is empty.
    const bool offered = !shownResources.empty() && bonusPlacement;
    if (bonusButton) bonusButton->SetActive(offered && !bonusPaid);
    if (bonusDone) bonusDone->SetActive(offered && bonusPaid);
}
