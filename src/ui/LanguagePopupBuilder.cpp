/*
 * Assembles the language popup from a standard frame, a scroll area and a pool that makes its rows
 * with BuildRow. Build only wires these parts together; the rows are loaded by the hook it binds
 * to the popup's showing. From there a tap on a row goes through its button to LanguageItem, which
 * stores and announces the choice.
 */
#include "ui/LanguagePopupBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/UiRoot.h"
#include "ui/ConstValue.h"
#include "ui/GetColorFromChangeValueSetting.h"
#include "ui/LanguageItem.h"
#include "ui/LanguageList.h"
#include "ui/NavigationRefs.h"
#include "ui/PopupFrameBuilder.h"
#include "ui/ScrollObjectPool.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopup.h"
#include "ui/UiKit.h"

namespace {

// Leaves 48 on either side of the card, matching the x at which the list is placed.
constexpr float INNER = UiKit::POPUP_WIDTH - 96.0f;
constexpr float VISIBLE_ROWS = 7.0f;

// The pool's row template: it needs an empty object and returns the LanguageItem it put there. The
// flag ends at 36 + 84 = 120, so the name starting at 156 leaves a gap of 36. On the right the
// check mark takes 36 + 56 = 92 of the 120 kept free.
ScrollObject& BuildRow(engine::SceneObject& object) {
    object.SetName("row");
    UiKit::Panel(object, ThemeColors::BACKGROUND, 36.0f);
    auto& item = object.AddComponent<LanguageItem>();
    object.AddComponent<engine::Button>().onClick.Bind([&item] { item.OnChangeLanguageClicked(); });

    engine::SceneObject& flag = object.AddChild("flag");
    flag.Layout().anchorMin = flag.Layout().anchorMax = {0.0f, 0.5f};
    flag.Layout().pivot = {0.0f, 0.5f};
    flag.Layout().anchoredPosition = {36.0f, 0.0f};
    flag.Layout().sizeDelta = {84.0f, 60.0f};
    auto& flagImage = flag.AddComponent<engine::Image>();
    // The flag takes no part in hit testing, so a tap on it is left to the row's button.
    flagImage.raycastTarget = false;
    flagImage.color = {1.0f, 1.0f, 1.0f, 1.0f};

    engine::SceneObject& name = object.AddChild("name");
    name.Layout().Stretch(156.0f, 0.0f, 120.0f, 0.0f);
    auto& label = name.AddComponent<engine::Label>();
    label.fontSize = UiKit::BODY;
    label.horizontal = engine::HorizontalAlign::Left;

    engine::SceneObject& check = object.AddChild("check");
    check.Layout().anchorMin = check.Layout().anchorMax = {1.0f, 0.5f};
    check.Layout().pivot = {1.0f, 0.5f};
    check.Layout().anchoredPosition = {-36.0f, 0.0f};
    check.Layout().sizeDelta = {56.0f, 56.0f};
    UiKit::Icon(check, "Icons/check.svg", ThemeColors::ACCENT);

    item.countryNameText = &label;
    item.flagImage = &flagImage;
    item.checkObj = &check;
    // The colour variables are handed over, not their present values, so LanguageItem::LateUpdate
    // can follow a theme change.
    item.colorTextNormal = ThemeColors::Get(ThemeColors::TEXT);
    item.colorTextSelected = ThemeColors::Get(ThemeColors::ACCENT);
    return item;
}

}  // namespace

UIPopup& LanguagePopupBuilder::Build(const NavigationRefs& nav, LanguageList& languages) {
    // Seven visible rows have six gaps between them, hence the one less.
    const float listHeight = VISIBLE_ROWS * UiKit::ROW_HEIGHT + (VISIBLE_ROWS - 1.0f) * UiKit::ROW_GAP;
    const float cardHeight = 156.0f + listHeight + 36.0f + UiKit::PILL_HEIGHT + 48.0f;
    PopupFrameBuilder::Frame frame =
        PopupFrameBuilder::Build(nav, ConstValue::POPUP_LANGUAGE, "language_title", cardHeight);

    engine::SceneObject& list = UiKit::Child(*frame.card, "list", 48.0f, frame.contentTop, INNER, listHeight);
    engine::SceneObject& content = list.AddChild("content");
    auto& scroll = list.AddComponent<engine::ScrollArea>();
    scroll.content = &content;
    auto& pool = list.AddComponent<ScrollObjectPool>();
    pool.itemTemplate = BuildRow;
    pool.itemHeight = UiKit::ROW_HEIGHT;
    pool.itemSpacing = UiKit::ROW_GAP;
    pool.scrollItems = &languages;
    pool.scrollRect = &scroll;
    pool.container = &content;
    // The list is filled when the popup opens, when the layout knows its size.
    frame.popup->onShowImmediateExtended.Bind([&pool, &list] {
        // The layout must be brought up to date before LoadContent, which would otherwise work
        // with a list whose size is not settled.
        if (engine::UiRoot* root = engine::UiRoot::Of(list)) root->UpdateLayout();
        pool.LoadContent(ScrollObjectPool::ConvertToScrollItemsList(pool.scrollItems->GetItems()), nullptr);
    });
    return *frame.popup;
}
