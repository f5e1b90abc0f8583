/*
 * Builds a list row for one benefit tier and keeps it in step with the player's level. BuildRow
 * makes the objects and stores pointers to the parts that change; Setup then fills them from a
 * tier and can run again with another. Setup and OnLevelUp share one path: store the level, derive
 * the status, set the bar and fire the matching hook, then switch colours and badges. The status
 * has to come before the bar, which branches on the stored field. The tier is kept by pointer, so
 * its data must outlive the row's use of it.
 */
#include "ui/MyUserLevelBenefitItem.h"

#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/BenefitUserLevelUpDataContainerSO.h"
#include "progression/ResourcesClaim.h"
#include "ui/LocalizedLabels.h"
#include "ui/ThemeColors.h"
#include "ui/UIProgressBar.h"
#include "ui/UiKit.h"
#include "ui/UserMedalItem.h"
#include "util/StringUtility.h"

namespace {

constexpr float PAD = 2.0f * UiKit::STEP;
constexpr float MEDAL = 120.0f;
// Text starts two steps to the right of the medal; the bar and its goal use the same left edge.
constexpr float TEXT_LEFT = PAD + MEDAL + 2.0f * UiKit::STEP;
constexpr float BADGE_WIDTH = 264.0f;
constexpr float BAR_HEIGHT = 24.0f;
constexpr float GOAL_WIDTH = 108.0f;
// A locked tier is shown, but quieter than the ones the player has reached.
constexpr float LOCKED_ALPHA = 0.45f;

// The label starts empty and Setup fills it. Only the top edge is passed in, as the left one is
// TEXT_LEFT for each of these lines.
engine::Label& LeftText(engine::SceneObject& row, const char* name, float y, float width, float height,
                        float size, bool bold, const char* role) {
    auto& label =
        UiKit::PlainText(UiKit::Child(row, name, TEXT_LEFT, y, width, height), "", size, bold, role);
    label.horizontal = engine::HorizontalAlign::Left;
    return label;
}

// The three badges overlap at the right end of one box, and ShowLook leaves one of them on. It
// finds them by these object names, so a rename has to be made in both places.
void BuildBadges(engine::SceneObject& row, float width) {
    engine::SceneObject& badges =
        UiKit::Child(row, "status", width - PAD - BADGE_WIDTH, PAD, BADGE_WIDTH, 60.0f);
    engine::SceneObject& current = UiKit::Child(badges, "current", 0.0f, 0.0f, BADGE_WIDTH, 60.0f);
    UiKit::Panel(current, ThemeColors::ACCENT, 30.0f).raycastTarget = false;
    UiKit::Text(UiKit::Child(current, "label", 12.0f, 0.0f, BADGE_WIDTH - 24.0f, 60.0f), "benefit_current",
                UiKit::CAPTION, true, ThemeColors::ON_ACCENT);
    UiKit::Icon(UiKit::Child(badges, "complete", BADGE_WIDTH - 60.0f, 0.0f, 60.0f, 60.0f), "Icons/check.svg",
                ThemeColors::ACCENT);
    // The lock is 56 px in a 60 px box: the 2 px offset centres it vertically, and BADGE_WIDTH -
    // 56 keeps it flush right like the check mark.
    UiKit::Icon(UiKit::Child(badges, "locked", BADGE_WIDTH - 56.0f, 2.0f, 56.0f, 56.0f), "Icons/lock.svg",
                ThemeColors::TEXT_SECONDARY);
}

}  // namespace

// levelMin belongs to the tier and levelMax does not. For a tier from 5 to 10, level 4 is Locked,
// 5 to 9 are Current and 10 is Complete, so where the next tier starts at 10 the two are never
// Current together.
BenefitStatusType MyUserLevelBenefitItem::StatusFor(const BenefitUserLevelUpData& tier, int level) {
    if (tier.levelMin <= level && level < tier.levelMax) return BenefitStatusType::Current;
    if (level >= tier.levelMax) return BenefitStatusType::Complete;
    return BenefitStatusType::Locked;
}

// For a tier from 5 to 10 the total is 5: level 7 gives an amount of 2, level 12 is capped at 5,
// and level 3 keeps the default 0.
MyUserLevelBenefitItem::Progress MyUserLevelBenefitItem::ProgressFor(const BenefitUserLevelUpData& tier,
                                                                     int level) {
    Progress progress;
    progress.status = StatusFor(tier, level);
    progress.total = tier.levelMax - tier.levelMin;
    if (progress.status == BenefitStatusType::Current) progress.amount = level - tier.levelMin;
    if (progress.status == BenefitStatusType::Complete) progress.amount = progress.total;
    return progress;
}

ScrollObject& MyUserLevelBenefitItem::BuildRow(engine::SceneObject& object) {
    object.SetName("benefit_row");
    const float width = WIDTH;
    UiKit::Panel(object, ThemeColors::BACKGROUND, 36.0f).raycastTarget = false;
    engine::SceneObject& ring = UiKit::Child(object, "ring", 0.0f, 0.0f, width, HEIGHT);
    // Stretched so that the outline follows the row if the list gives it another size.
    ring.Layout().Stretch();
    UiKit::Panel(ring, ThemeColors::ACCENT, 36.0f).outlineWidth = 4.0f;
    ring.GetComponent<engine::Image>()->raycastTarget = false;
    auto& item = object.AddComponent<MyUserLevelBenefitItem>();

    engine::SceneObject& medal = UiKit::Child(object, "medal", PAD, PAD, MEDAL, MEDAL);
    item.userMedalItem = &medal.AddComponent<UserMedalItem>();
    item.userMedalItem->showLevel = false;
    UserMedalItem::BuildMedal(*item.userMedalItem, medal, 0.0f, 0.0f, MEDAL);

    const float textWidth = width - TEXT_LEFT - PAD;
    // The title gives up the badge's width and one step, so a long one ends before the badges; the
    // lines below use the full text width.
    item.userMedalItem->userInfoText = &LeftText(object, "title", PAD, textWidth - BADGE_WIDTH - UiKit::STEP,
                                                 60.0f, UiKit::BUTTON_LABEL, true, ThemeColors::TEXT);
    BuildBadges(object, width);
    item.benefitInfoText =
        &LeftText(object, "benefits", 96.0f, textWidth, 96.0f, UiKit::CAPTION, false, ThemeColors::TEXT);
    item.benefitInfoText->vertical = engine::VerticalAlign::Top;
    item.perLevelText = &LeftText(object, "per_level", 200.0f, textWidth, 48.0f, UiKit::CAPTION, false,
                                  ThemeColors::TEXT_SECONDARY);

    // Measured up from the bottom edge, so a change of HEIGHT moves the bar and its goal together.
    const float barTop = HEIGHT - PAD - BAR_HEIGHT - 8.0f;
    const float barWidth = textWidth - GOAL_WIDTH - UiKit::STEP;
    item.progressUserLevel = &UIProgressBar::Build(object, "level_bar", TEXT_LEFT, barTop, barWidth,
                                                   BAR_HEIGHT, ThemeColors::DIVIDER, ThemeColors::ACCENT);
    // The tier's goal: the level that completes it, by the star of the player level.
    const float goalLeft = TEXT_LEFT + barWidth + UiKit::STEP;
    // The 44 px star is centred on the 24 px bar: (44 - 24) / 2 = 10 above its top. The 52 px
    // number beside it needs 14 for the same reason.
    UiKit::Icon(UiKit::Child(object, "goal_icon", goalLeft, barTop - 10.0f, 44.0f, 44.0f), "Icons/star.svg",
                ThemeColors::ACCENT);
    item.levelLockedText = &UiKit::PlainText(
        UiKit::Child(object, "goal", goalLeft + 48.0f, barTop - 14.0f, GOAL_WIDTH - 48.0f, 52.0f), "",
        UiKit::CAPTION, true, ThemeColors::TEXT);
    item.levelLockedText->horizontal = engine::HorizontalAlign::Left;
    return item;
}

void MyUserLevelBenefitItem::Setup(const std::any& dataObject, bool /*isExpanded*/) {
    // The list must pass a pointer to a const tier; the pointer form of any_cast gives null for
    // another stored type, a non-const pointer included, and the row is then left as it was.
    if (const auto* tier = std::any_cast<const BenefitUserLevelUpData*>(&dataObject); tier && *tier)
        Setup(**tier);
}

void MyUserLevelBenefitItem::Setup(const BenefitUserLevelUpData& tier) {
    benefitData = &tier;
    // Without a level source the player counts as level 1.
    userLevelIndex = userLevel ? userLevel->GetValue() : 1;
    benefitStatusType = BenefitStatusType::Locked;
    ApplyStatusRule();
    SetProgressLevelStatus(userLevelIndex);
    if (userMedalItem) userMedalItem->Setup(tier, userLevelIndex);
    if (benefitInfoText)
        benefitInfoText->SetText(
            LocalizedLabels::Lines(BenefitUserLevelUpDataContainerSO::BenefitKeys(tier)));
    // The payout is baked into the format and the localized words take the place of "{}", so a
    // language change replaces the words and keeps the amounts.
    if (perLevelText)
        LocalizedLabels::Show(*perLevelText, "benefit_per_level",
                              "{}  " + ResourcesClaim::DisplayText(tier.resourcesClaimLevelUp));
    if (levelLockedText) levelLockedText->SetText(StringUtility::CreateString(tier.levelMax));
    ShowLook();
    Listen();
}

void MyUserLevelBenefitItem::Listen() {
    if (!evtLevelUp) return;
    // Removing the handler first keeps a row that is set up repeatedly from answering one level-up
    // several times.
    evtLevelUp->Unsubscribe({this, &MyUserLevelBenefitItem::OnLevelUp});
    evtLevelUp->Subscribe({this, &MyUserLevelBenefitItem::OnLevelUp});
}

void MyUserLevelBenefitItem::OnDestroy() {
    // The channel is handed a pointer to this row, so it has to be taken back before the row is
    // gone.
    if (evtLevelUp) evtLevelUp->Unsubscribe({this, &MyUserLevelBenefitItem::OnLevelUp});
}

void MyUserLevelBenefitItem::ApplyStatusRule() {
    if (benefitData) benefitStatusType = StatusFor(*benefitData, userLevelIndex);
}

void MyUserLevelBenefitItem::SetProgressLevelStatus(int level) {
    if (!benefitData) return;
    const Progress progress = ProgressFor(*benefitData, level);
    totalProgress = progress.total;
    // Gives the bar its range for every status; Current and Complete then set the fill, while
    // Locked leaves it at this.
    if (progressUserLevel) progressUserLevel->SetProgressImmediate(static_cast<float>(totalProgress));
    switch (benefitStatusType) {
        case BenefitStatusType::Locked:
            onLockedBenefit.Invoke();
            break;
        case BenefitStatusType::Current: {
            // A local copy for the callback, which may run after progress has gone out of scope.
            const int amount = progress.amount;
            if (displayLogger) engine::Logger::Info("Amount ", amount);
            if (progressUserLevel)
                progressUserLevel->SetProgressAnimation(
                    static_cast<float>(totalProgress), static_cast<float>(amount),
                    [this, amount](float reached) {
                        if (reached >= static_cast<float>(totalProgress))
                            engine::Logger::Info("Run Animation Benefit Complete -> Unlocked New Benefit ",
                                                 amount);
                    });
            // Fired right after the animation is requested, not from its callback, so listeners
            // must not assume a filled bar.
            onCurrentBenefit.Invoke();
            break;
        }
        case BenefitStatusType::Complete:
            // Amount equals total here, which makes the bar full without animating.
            if (progressUserLevel)
                progressUserLevel->SetProgressImmediate(static_cast<float>(totalProgress),
                                                        static_cast<float>(totalProgress));
            onCompletedBenefit.Invoke();
            break;
    }
}

// Uses the level carried by the notification instead of reading userLevel again, so the row does
// not depend on when that value is stored.
void MyUserLevelBenefitItem::OnLevelUp(int newLevel) {
    userLevelIndex = newLevel;
    ApplyStatusRule();
    SetProgressLevelStatus(newLevel);
    ShowLook();
}

// Each part is switched both on and off, because the same row may have shown another status
// before.
void MyUserLevelBenefitItem::ShowLook() {
    engine::SceneObject& row = Object();
    const bool current = benefitStatusType == BenefitStatusType::Current;
    UiKit::SetRole(row, current ? ThemeColors::ACCENT_SOFT : ThemeColors::BACKGROUND);
    if (engine::SceneObject* ring = row.Find("ring")) ring->SetActive(current);
    if (engine::SceneObject* status = row.Find("status")) {
        if (auto* chip = status->Find("current")) chip->SetActive(current);
        if (auto* done = status->Find("complete"))
            done->SetActive(benefitStatusType == BenefitStatusType::Complete);
        if (auto* lock = status->Find("locked"))
            lock->SetActive(benefitStatusType == BenefitStatusType::Locked);
    }
    // Full opacity is restored explicitly; otherwise a tier that unlocks would stay faded.
    if (userMedalItem && userMedalItem->mainMedalIcon)
        userMedalItem->mainMedalIcon->color.a =
            benefitStatusType == BenefitStatusType::Locked ? LOCKED_ALPHA : 1.0f;
}
