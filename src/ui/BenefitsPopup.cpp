/*
 * Builds the benefits popup and keeps its list and advice line on the player's level. Build wires
 * the frame, the pooled list and the level-up event but loads no rows; the popup's show callback
 * runs Fill, which loads the tiers, jumps to the tier of the current level and sets the tip. While
 * the popup is shown, OnLevelUp moves the tip and the scroll along. The tiers and the event are
 * held as plain pointers, so they must outlive the popup.
 */
#include "ui/BenefitsPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/UiRoot.h"
#include "progression/BenefitUserLevelUpDataContainerSO.h"
#include "ui/ConstValue.h"
#include "ui/LocalizedLabels.h"
#include "ui/MyUserLevelBenefitItem.h"
#include "ui/PopupFrameBuilder.h"
#include "ui/ScrollObjectPool.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"
#include "ui/UiKit.h"

namespace {

constexpr float SIDE = 48.0f;
constexpr float TIP_HEIGHT = 96.0f;
// Three rows and the top of the fourth: the list shows at once that it scrolls.
constexpr float LIST_HEIGHT = 3.0f * MyUserLevelBenefitItem::HEIGHT + 3.0f * UiKit::ROW_GAP + 120.0f;
// Parts from the top: 156 above the content, the tip, two steps, the list, then 36, the close pill
// and 48 below it. Build advances y by the same TIP_HEIGHT and STEP terms, so a change there must
// be repeated here or the list no longer fits the card.
constexpr float CARD_HEIGHT =
    156.0f + TIP_HEIGHT + 2.0f * UiKit::STEP + LIST_HEIGHT + 36.0f + UiKit::PILL_HEIGHT + 48.0f;

}  // namespace

BenefitsPopup& BenefitsPopup::Build(const NavigationRefs& nav, BenefitUserLevelUpDataContainerSO& tiers,
                                    ISaveAndLoadData<int>* userLevel, IGameEvent<int>* evtLevelUp,
                                    ISearch<int, std::string>* searchTip) {
    auto frame = PopupFrameBuilder::Build(nav, ConstValue::POPUP_BENEFITS, "benefits_title", CARD_HEIGHT);
    engine::SceneObject& card = *frame.card;
    auto& popup = frame.popup->Object().AddComponent<BenefitsPopup>();
    popup.nav = nav;
    popup.popup = frame.popup;
    popup.tiers = &tiers;
    popup.userLevel = userLevel;
    popup.evtLevelUp = evtLevelUp;
    popup.searchTip = searchTip;
    float y = frame.contentTop;
    popup.tipText =
        &UiKit::PlainText(UiKit::Child(card, "tip", SIDE, y, MyUserLevelBenefitItem::WIDTH, TIP_HEIGHT), "",
                          UiKit::CAPTION, false, ThemeColors::TEXT_SECONDARY);
    y += TIP_HEIGHT + 2.0f * UiKit::STEP;

    engine::SceneObject& listObject =
        UiKit::Child(card, "list", SIDE, y, MyUserLevelBenefitItem::WIDTH, LIST_HEIGHT);
    engine::SceneObject& content = listObject.AddChild("content");
    auto& scroll = listObject.AddComponent<engine::ScrollArea>();
    scroll.content = &content;
    auto& pool = listObject.AddComponent<ScrollObjectPool>();
    // Called by the pool, possibly after Build has returned, so both pointers are captured by
    // value. The static_cast is unchecked: BuildRow has to return a MyUserLevelBenefitItem.
    pool.itemTemplate = [evtLevelUp, userLevel](engine::SceneObject& object) -> ScrollObject& {
        auto& row = static_cast<MyUserLevelBenefitItem&>(MyUserLevelBenefitItem::BuildRow(object));
        row.evtLevelUp = evtLevelUp;
        row.userLevel = userLevel;
        return row;
    };
    pool.itemHeight = MyUserLevelBenefitItem::HEIGHT;
    pool.itemSpacing = UiKit::ROW_GAP;
    pool.scrollRect = &scroll;
    pool.container = &content;
    pool.skipShowCurrentItemAnimation = true;
    popup.list = &pool;
    // Filled when the popup opens, when the layout knows the list's size.
    frame.popup->onShowImmediateExtended.Bind([&popup] { popup.Fill(); });
    if (evtLevelUp) {
        // Removing the handler first keeps a single subscription, so one level-up calls OnLevelUp
        // once.
        evtLevelUp->Unsubscribe({&popup, &BenefitsPopup::OnLevelUp});
        evtLevelUp->Subscribe({&popup, &BenefitsPopup::OnLevelUp});
    }
    return popup;
}

void BenefitsPopup::OnDestroy() {
    // The handler carries a raw pointer to this popup, so it has to leave the event before the
    // popup is gone.
    if (evtLevelUp) evtLevelUp->Unsubscribe({this, &BenefitsPopup::OnLevelUp});
}

int BenefitsPopup::Level() const {
    return userLevel ? userLevel->GetValue() : 1;
}

void BenefitsPopup::Open() {
    // Over every popup already open (popups are drawn in the order they were built).
    Object().SetAsLastSibling();
    if (nav.popups) nav.popups->OnShowPopup(ConstValue::POPUP_BENEFITS);
}

void BenefitsPopup::Fill() {
    if (!tiers || !list) return;
    // The list gives rows only to entries inside its viewport, so the layout must be current
    // before the load; a viewport still without height would show none.
    if (engine::UiRoot* root = engine::UiRoot::Of(list->Object())) root->UpdateLayout();
    const int level = Level();
    list->LoadContent(tiers->GetItems(), nullptr);
    // If no tier matches and IndexOf gives -1, max turns it into 0 and the first row is shown.
    // True skips the scroll animation on opening; OnLevelUp passes false, so the player sees the
    // list move.
    list->ShowCurrentItem(std::max(0, tiers->IndexOf(tiers->Find(level))), true);
    ShowTip(level);
}

void BenefitsPopup::ShowTip(int level) {
    if (!tipText) return;
    const std::string key = searchTip ? searchTip->Search(level) : std::string();
    LocalizedLabels::Show(*tipText, key);
}

void BenefitsPopup::OnLevelUp(int level) {
    // The rows follow by themselves; the advice and the scroll follow the
    // player while the list is shown (opening it fills it anew).
    if (!Object().ActiveInHierarchy()) return;
    ShowTip(level);
    if (tiers && list) list->ShowCurrentItem(std::max(0, tiers->IndexOf(tiers->Find(level))), false);
}

std::vector<BenefitsPopup::RowState> BenefitsPopup::Rows() const {
    std::vector<RowState> rows;
    if (!list || !list->expandableListHandler || !tiers) return rows;
    const ExpandableListHandler& handler = *list->expandableListHandler;
    for (int i = 0; i < handler.DataCount(); ++i) {
        // An entry scrolled out of view has no item, and dynamic_cast passes that null on. With
        // ten tiers and rows 3 to 6 bound, four states come back.
        const auto* row = dynamic_cast<const MyUserLevelBenefitItem*>(handler.ItemAt(i));
        if (!row || !row->Object().ActiveInHierarchy()) continue;
        const auto progress =
            row->benefitData ? MyUserLevelBenefitItem::ProgressFor(*row->benefitData, row->userLevelIndex)
                             : MyUserLevelBenefitItem::Progress{};
        rows.push_back(
            {tiers->IndexOf(row->benefitData), row->benefitStatusType, progress.amount, row->totalProgress});
    }
    return rows;
}

const char* BenefitsPopup::StatusName(BenefitStatusType status) {
    switch (status) {
        case BenefitStatusType::Locked:
            return "Locked";
        case BenefitStatusType::Current:
            return "Current";
        case BenefitStatusType::Complete:
            return "Complete";
    }
    // Reached only by a value outside the three cases.
    return "Locked";
}
