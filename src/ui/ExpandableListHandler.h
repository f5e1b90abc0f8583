#pragma once
// A vertical list that keeps one light placeholder per data object but gives
// real rows only to the placeholders in view, and can grow one row with a
// height animation. The placeholders are placed here, top to bottom, so that
// the list never waits for a layout pass to know what is visible.
#include <any>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "ui/ListItemPool.h"

namespace engine {
class ScrollArea;
}
class ScrollObject;

class ExpandableListHandler {
public:
    struct Settings {
        ListItemPool::ItemBuilder itemTemplate;
        float itemHeight = 140.0f;  // the template's height
        float spacing = 12.0f;
        float expandAnimDuration = 0.5f;
        // Room above the first row and below the last, for rows whose
        // pieces stand out over their edges (a map's badges).
        float edgePadding = 0.0f;
    };

    // host runs the animations; container is the scroll area's content.
    ExpandableListHandler(std::vector<std::any> dataObjects, Settings settings,
                          engine::SceneObject& listContainer, engine::ScrollArea* listScrollRect,
                          engine::Component& host);
    ~ExpandableListHandler();
    ExpandableListHandler(const ExpandableListHandler&) = delete;
    ExpandableListHandler& operator=(const ExpandableListHandler&) = delete;

    // Leaves the scroll area and the host alone from now on (they are going away).
    void Detach();
    void Setup();
    void Reset();
    void Refresh();
    void RefeshScrollItems(std::vector<std::any> items);
    // Same count: only the data changes; another count builds the list anew.
    void LoadContent(std::vector<std::any> items);

    void ExpandItem(int index, float extraHeight, bool skipAnimation);
    void CollapseItem(int index);
    void ShowCurrentItem(int index, bool skipAnimation);

    void OnScrollChanged(engine::Vec2 position);
    // Recycle rows that left the view and give rows to those that entered it.
    void UpdateVisibleItems();

    int TopItemIndex() const { return topItemIndex; }
    int BottomItemIndex() const { return bottomItemIndex; }
    int ExpandedItemIndex() const { return expandedItemIndex; }
    bool IsExpandingOrCollapsing() const { return isExpandingOrCollapsing; }
    float ListItemSize() const { return settings.itemHeight; }
    int DataCount() const { return static_cast<int>(dataObjects.size()); }
    // The row bound to a data index, or null when it has none now.
    ScrollObject* ItemAt(int index) const;
    std::size_t ItemsInUse() const { return listItemPool.InUseCount(); }
    const ListItemPool& Pool() const { return listItemPool; }
    engine::SceneObject* PlaceholderAt(int index) const;
    bool IsPlaceholderVisible(int index) const;
    float ScrollY() const;
    float ViewportHeight() const;
    float ContentHeight() const;

private:
    struct Placeholder {
        engine::SceneObject* object = nullptr;
        ScrollObject* item = nullptr;
        float height = 0.0f;
    };
    struct HeightChange {
        int index = -1;
        float from = 0.0f;
        float to = 0.0f;
        bool collapses = false;
    };

    void CreatePlaceholders(std::size_t count);
    void DestroyPlaceholders();
    void PlacePlaceholders();
    float PlaceholderTop(int index) const;
    float CentredScroll(int index) const;
    void SetScrollY(float y);
    int Fill(int start, int direction);
    void Recycle();
    void GiveItem(int index);
    void TakeItem(int index);
    void StartAnimation(std::vector<HeightChange> changes, float scrollTo, float duration);
    engine::Routine Animate(std::vector<HeightChange> changes, float scrollFrom, float scrollTo,
                            float duration);
    void EnableScrolling(bool enable);

    std::vector<std::any> dataObjects;
    Settings settings;
    engine::SceneObject* listContainer;
    engine::ScrollArea* listScrollRect;
    engine::Component* host;
    ListItemPool listItemPool;
    std::vector<Placeholder> listItemPlaceholders;
    int topItemIndex = 0;
    int bottomItemIndex = -1;
    int expandedItemIndex = -1;
    float expandedHeight = 0.0f;
    bool isExpandingOrCollapsing = false;
    bool subscribed = false;
    engine::RoutineId animation = 0;
};
