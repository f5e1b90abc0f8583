#include "ui/DifficultyListPopupBuilder.h"

#include <algorithm>

#include "engine/ui/ScrollArea.h"
#include "engine/ui/UiRoot.h"
#include "ui/ConstValue.h"
#include "ui/NavigationRefs.h"
#include "ui/PopupFrameBuilder.h"
#include "ui/ScrollObject.h"
#include "ui/ScrollObjectPool.h"
#include "ui/UIPopup.h"
#include "ui/UiKit.h"

namespace {

constexpr float CARD_MARGIN = 48.0f;
constexpr float INNER = UiKit::POPUP_WIDTH - 2.0f * CARD_MARGIN;
// Space the frame keeps above the list (title) and below it (close pill).
constexpr float FRAME_TOP = 156.0f;
constexpr float FRAME_BOTTOM = 36.0f + UiKit::PILL_HEIGHT + 48.0f;

float ListHeight(int rows) {
    const float count = static_cast<float>(std::max(rows, 1));
    return count * UiKit::ROW_HEIGHT + (count - 1.0f) * UiKit::ROW_GAP;
}

}  // namespace

UIPopup& DifficultyListPopupBuilder::Build(const NavigationRefs& nav, ListItemPool::ItemBuilder rowTemplate,
                                           ItemsSource items, int visibleRows) {
    const float listHeight = ListHeight(visibleRows);
    PopupFrameBuilder::Frame frame = PopupFrameBuilder::Build(nav, ConstValue::POPUP_NEW_GAME, TITLE_KEY,
                                                              FRAME_TOP + listHeight + FRAME_BOTTOM);

    engine::SceneObject& list =
        UiKit::Child(*frame.card, "list", CARD_MARGIN, frame.contentTop, INNER, listHeight);
    engine::SceneObject& content = list.AddChild("content");
    auto& scroll = list.AddComponent<engine::ScrollArea>();
    scroll.content = &content;
    auto& pool = list.AddComponent<ScrollObjectPool>();
    // A row lays its parts out from its own width, so it gets the list's
    // width before it is built.
    pool.itemTemplate = [build = std::move(rowTemplate)](engine::SceneObject& object) -> ScrollObject& {
        object.Layout().sizeDelta = {INNER, UiKit::ROW_HEIGHT};
        return build(object);
    };
    pool.itemHeight = UiKit::ROW_HEIGHT;
    pool.itemSpacing = UiKit::ROW_GAP;
    pool.scrollRect = &scroll;
    pool.container = &content;
    // Filled on every opening, once the layout knows the list's size: each
    // row's tap is bound again, and the names follow the current language.
    frame.popup->onShowImmediateExtended.Bind([&pool, &list, source = std::move(items)] {
        if (engine::UiRoot* root = engine::UiRoot::Of(list)) root->UpdateLayout();
        pool.LoadContent(source ? source() : std::vector<std::any>(), nullptr);
    });
    return *frame.popup;
}
