/*
 * Shows a long list with few row objects: each data entry has a placeholder that holds its place
 * and height, and pooled rows are lent to the placeholders in view. Setup creates the placeholders
 * and Reset fills the first view; after that each scroll change runs UpdateVisibleItems, which
 * takes back rows that left and fills both ends. topItemIndex and bottomItemIndex bound the range
 * in use. Expanding and collapsing animate heights and scroll together while scrolling is locked.
 * Detach must run while the scroll area and the host still live.
 */
#include "ui/ExpandableListHandler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Ease.h"
#include "engine/ui/ScrollArea.h"
#include "ui/ScrollObject.h"

namespace {
// Numbered, so that a script can tap one row by its path.
constexpr const char* PLACEHOLDER_NAME = "list_item_";
// Short but not instant: at 60 frames a second the animation is at 0.0167 / 0.02 = 83% of its time
// after one frame and finished after two.
constexpr float SKIPPED_ANIMATION = 0.02f;
}  // namespace

// The pool is built from the settings member, not from the moved-from parameter, so settings has
// to be initialised before it. Subscribing and creating placeholders wait for Setup.
ExpandableListHandler::ExpandableListHandler(std::vector<std::any> data, Settings listSettings,
                                             engine::SceneObject& container, engine::ScrollArea* scroll,
                                             engine::Component& animationHost)
    : dataObjects(std::move(data)),
      settings(std::move(listSettings)),
      listContainer(&container),
      listScrollRect(scroll),
      host(&animationHost),
      listItemPool(settings.itemTemplate, container) {}

// The scroll area and the host may be gone by now; Detach ran while they lived.
ExpandableListHandler::~ExpandableListHandler() = default;

// Once the scroll area is dropped, ScrollY and ViewportHeight return 0 and SetScrollY does
// nothing. A second call has no effect.
void ExpandableListHandler::Detach() {
    if (animation) host->StopRoutine(animation);
    animation = 0;
    if (subscribed && listScrollRect)
        listScrollRect->scrollChanged.Unsubscribe({this, &ExpandableListHandler::OnScrollChanged});
    subscribed = false;
    listScrollRect = nullptr;
}

// LoadContent runs this again when the entry count changes; the subscribed flag keeps the scroll
// handler from being added twice.
void ExpandableListHandler::Setup() {
    if (listScrollRect && !subscribed) {
        listScrollRect->scrollChanged.Subscribe({this, &ExpandableListHandler::OnScrollChanged});
        subscribed = true;
    }
    CreatePlaceholders(dataObjects.size());
    Reset();
}

// Only ever adds objects; surplus ones are switched off and kept for a later, longer list. With 5
// placeholders and a count of 3, numbers 3 and 4 become inactive.
void ExpandableListHandler::CreatePlaceholders(std::size_t count) {
    while (listItemPlaceholders.size() < count) {
        engine::SceneObject& object =
            listContainer->AddChild(PLACEHOLDER_NAME + std::to_string(listItemPlaceholders.size()));
        listItemPlaceholders.push_back({&object, nullptr, settings.itemHeight});
    }
    for (std::size_t i = 0; i < listItemPlaceholders.size(); ++i)
        listItemPlaceholders[i].object->SetActive(i < count);
}

// Rows must be taken back first, as LoadContent does, because clearing the vector loses the record
// of which row each placeholder holds.
void ExpandableListHandler::DestroyPlaceholders() {
    for (Placeholder& placeholder : listItemPlaceholders) placeholder.object->Destroy();
    listItemPlaceholders.clear();
}

// Adds up the real heights, since an expanded row differs from the rest. With padding 10, rows of
// 100 and spacing 12, index 2 starts at 10 + 2 * 112 = 234.
float ExpandableListHandler::PlaceholderTop(int index) const {
    float top = settings.edgePadding;
    for (int i = 0; i < index; ++i) top += listItemPlaceholders[i].height + settings.spacing;
    return top;
}

// No spacing follows the last row: three such rows give 234 + 100 + 10 = 344. An empty list is 0
// high, without padding.
float ExpandableListHandler::ContentHeight() const {
    const int count = DataCount();
    if (count == 0) return 0.0f;
    return PlaceholderTop(count - 1) + listItemPlaceholders[count - 1].height + settings.edgePadding;
}

// Has to run after every height change, or the rows and the scrollable height no longer match the
// stored heights. The anchors span the full width, so a sizeDelta.x of 0 keeps a row as wide as
// the container.
void ExpandableListHandler::PlacePlaceholders() {
    float top = settings.edgePadding;
    for (int i = 0; i < DataCount(); ++i) {
        Placeholder& placeholder = listItemPlaceholders[i];
        engine::RectTransform& layout = placeholder.object->Layout();
        layout.anchorMin = {0.0f, 0.0f};
        layout.anchorMax = {1.0f, 0.0f};
        layout.pivot = {0.5f, 0.0f};
        layout.anchoredPosition = {0.0f, top};
        layout.sizeDelta = {0.0f, placeholder.height};
        top += placeholder.height + settings.spacing;
    }
    engine::RectTransform& content = listContainer->Layout();
    content.anchorMin = {0.0f, 0.0f};
    content.anchorMax = {1.0f, 0.0f};
    content.pivot = {0.5f, 0.0f};
    content.sizeDelta = {0.0f, ContentHeight()};
}

float ExpandableListHandler::ScrollY() const {
    return listScrollRect ? listScrollRect->ScrollPosition().y : 0.0f;
}

float ExpandableListHandler::ViewportHeight() const {
    return listScrollRect ? listScrollRect->ViewportSize().y : 0.0f;
}

void ExpandableListHandler::SetScrollY(float y) {
    if (!listScrollRect) return;
    engine::Vec2 position = listScrollRect->ScrollPosition();
    position.y = y;
    listScrollRect->SetScrollPosition(position);
}

engine::SceneObject* ExpandableListHandler::PlaceholderAt(int index) const {
    if (index < 0 || index >= DataCount()) return nullptr;
    return listItemPlaceholders[index].object;
}

// Null also for a valid index whose row is out of view, so callers have to check.
ScrollObject* ExpandableListHandler::ItemAt(int index) const {
    if (index < 0 || index >= DataCount()) return nullptr;
    return listItemPlaceholders[index].item;
}

// Its top is above the viewport's bottom and its bottom below the viewport's top.
bool ExpandableListHandler::IsPlaceholderVisible(int index) const {
    // Both comparisons are strict: a row ending at 344 is out of view when the scroll is exactly
    // 344.
    if (index < 0 || index >= DataCount()) return false;
    const float top = PlaceholderTop(index);
    const float bottom = top + listItemPlaceholders[index].height;
    const float scroll = ScrollY();
    return top < scroll + ViewportHeight() && scroll < bottom;
}

// Rows go back to the pool first, then heights, layout and scroll are reset, and only then is the
// view filled, because Fill judges visibility by all three.
void ExpandableListHandler::Reset() {
    for (int i = 0; i < static_cast<int>(listItemPlaceholders.size()); ++i) TakeItem(i);
    for (Placeholder& placeholder : listItemPlaceholders) placeholder.height = settings.itemHeight;
    expandedItemIndex = -1;
    expandedHeight = 0.0f;
    PlacePlaceholders();
    SetScrollY(0.0f);
    topItemIndex = 0;
    bottomItemIndex = Fill(0, +1);
}

// Walks from start in one direction until the first placeholder out of view, which suffices
// because visible rows are contiguous. Returns the last visible index, or start itself if that is
// not in view: from 3 with rows 3 to 6 visible, +1 gives 6.
int ExpandableListHandler::Fill(int start, int direction) {
    int last = start;
    for (int i = start; i >= 0 && i < DataCount() && IsPlaceholderVisible(i); i += direction) {
        if (!listItemPlaceholders[i].item) GiveItem(i);
        last = i;
    }
    return last;
}

void ExpandableListHandler::GiveItem(int index) {
    Placeholder& placeholder = listItemPlaceholders[index];
    ListItemPool::Taken taken = listItemPool.GetObject(*placeholder.object);
    ScrollObject& item = *taken.item;
    // A row that scrolls back into view regains its expanded height here, as the pool's row does
    // not remember it.
    placeholder.height = index == expandedItemIndex ? expandedHeight : settings.itemHeight;
    PlacePlaceholders();
    item.Object().Layout().Stretch();
    item.Index = index;
    item.handler = this;
    // Initialize runs once for a row the pool has just made, Setup on every loan. Index and
    // handler are set before both so that they can be used there.
    if (taken.isNew) item.Initialize(dataObjects[index]);
    item.IsExpanded = index == expandedItemIndex;
    item.Setup(dataObjects[index], item.IsExpanded);
    placeholder.item = &item;
}

void ExpandableListHandler::TakeItem(int index) {
    Placeholder& placeholder = listItemPlaceholders[index];
    if (!placeholder.item) return;
    ScrollObject* item = placeholder.item;
    // Cleared before Removed runs, so ItemAt no longer returns the row that is leaving.
    placeholder.item = nullptr;
    item->Removed();
    listItemPool.ReturnObjectToPool(*item);
}

void ExpandableListHandler::OnScrollChanged(engine::Vec2) {
    UpdateVisibleItems();
}

void ExpandableListHandler::UpdateVisibleItems() {
    if (DataCount() == 0) return;
    // Recycling comes first: it frees rows for reuse and leaves a range from whose ends Fill can
    // go outwards.
    Recycle();
    topItemIndex = Fill(topItemIndex, -1);
    bottomItemIndex = Fill(bottomItemIndex, +1);
}

// Shrinks the range from both ends. With 2 to 5 in use and 4 to 7 now in view, rows 2 and 3 are
// taken back and the range is 4 to 5; Fill then extends it to 7.
void ExpandableListHandler::Recycle() {
    const int oldTop = topItemIndex;
    while (topItemIndex <= bottomItemIndex && !IsPlaceholderVisible(topItemIndex)) TakeItem(topItemIndex++);
    // After a jump from 2..5 to row 20 the loop above has taken all four rows and stopped at top
    // 6, so this one does nothing and the search below starts at the saved 2.
    while (bottomItemIndex >= topItemIndex && !IsPlaceholderVisible(bottomItemIndex))
        TakeItem(bottomItemIndex--);
    if (topItemIndex <= bottomItemIndex) return;

    // A jump left nothing in view: search from where the list was, in the
    // direction it moved.
    const int count = DataCount();
    const int from = std::clamp(oldTop, 0, count - 1);
    const bool movedDown = PlaceholderTop(from) < ScrollY();
    int found = -1;
    for (int i = from; i >= 0 && i < count; i += movedDown ? 1 : -1)
        if (IsPlaceholderVisible(i)) {
            found = i;
            break;
        }
    // With nothing in view at all the range rests on one index without a row, so a later scroll
    // has a place to search from.
    if (found < 0) found = from;
    topItemIndex = bottomItemIndex = found;
    if (IsPlaceholderVisible(found) && !listItemPlaceholders[found].item) GiveItem(found);
}

// Centres the row as far as the list's ends allow. A row at 234 of height 100 in a viewport of 200
// asks for 284 - 100 = 184; with 344 of content the limit is 144, so 144 is returned.
float ExpandableListHandler::CentredScroll(int index) const {
    const float centre = PlaceholderTop(index) + listItemPlaceholders[index].height * 0.5f;
    const float maxScroll = std::max(0.0f, ContentHeight() - ViewportHeight());
    return std::clamp(centre - ViewportHeight() * 0.5f, 0.0f, maxScroll);
}

// One row is expanded at a time: another open row shrinks in the same animation. Calls during a
// running animation are ignored. extraHeight comes on top of the normal height, so 0 just scrolls
// to the row.
void ExpandableListHandler::ExpandItem(int index, float extraHeight, bool skipAnimation) {
    if (isExpandingOrCollapsing || index < 0 || index >= DataCount()) return;
    std::vector<HeightChange> changes;
    const int previous = expandedItemIndex;
    if (previous >= 0 && previous != index) {
        changes.push_back({previous, listItemPlaceholders[previous].height, settings.itemHeight, true});
        if (ScrollObject* item = ItemAt(previous)) item->IsExpanded = false;
    }
    const float newHeight = settings.itemHeight + extraHeight;
    changes.push_back({index, listItemPlaceholders[index].height, newHeight, false});
    expandedItemIndex = index;
    expandedHeight = newHeight;

    // Where the list must scroll to is measured on the heights it ends with.
    std::vector<float> heights;
    // The final heights are put in place only for the measurement, then the old ones are restored,
    // because the animation starts from them.
    for (const Placeholder& placeholder : listItemPlaceholders) heights.push_back(placeholder.height);
    for (const HeightChange& change : changes) listItemPlaceholders[change.index].height = change.to;
    const float scrollTo = CentredScroll(index);
    for (std::size_t i = 0; i < heights.size(); ++i) listItemPlaceholders[i].height = heights[i];

    // A row out of view has no item to mark; GiveItem sets its flag from expandedItemIndex when it
    // appears.
    if (ScrollObject* item = ItemAt(index)) item->IsExpanded = true;
    StartAnimation(std::move(changes), scrollTo,
                   skipAnimation ? SKIPPED_ANIMATION : settings.expandAnimDuration);
}

// Only the row now expanded can collapse. As in ExpandItem, the target scroll is measured with the
// final height in place for a moment.
void ExpandableListHandler::CollapseItem(int index) {
    if (isExpandingOrCollapsing || index != expandedItemIndex || index < 0) return;
    std::vector<HeightChange> changes{{index, listItemPlaceholders[index].height, settings.itemHeight, true}};
    const float before = listItemPlaceholders[index].height;
    listItemPlaceholders[index].height = settings.itemHeight;
    const float scrollTo = CentredScroll(index);
    listItemPlaceholders[index].height = before;
    expandedItemIndex = -1;
    expandedHeight = 0.0f;
    if (ScrollObject* item = ItemAt(index)) item->IsExpanded = false;
    StartAnimation(std::move(changes), scrollTo, settings.expandAnimDuration);
}

// Centres the row by expanding it with no extra height, so it becomes the expanded row at its
// normal size and one that was open before folds up.
void ExpandableListHandler::ShowCurrentItem(int index, bool skipAnimation) {
    if (index < 0 || index >= DataCount()) return;
    ExpandItem(index, 0.0f, skipAnimation);
    topItemIndex = index;
    bottomItemIndex = Fill(index, +1);
}

void ExpandableListHandler::EnableScrolling(bool enable) {
    if (!listScrollRect) return;
    // Ends leftover scroll movement, which would otherwise work against the position the animation
    // sets.
    listScrollRect->StopMovement();
    listScrollRect->SetEnabled(enable);
}

void ExpandableListHandler::StartAnimation(std::vector<HeightChange> changes, float scrollTo,
                                           float duration) {
    isExpandingOrCollapsing = true;
    EnableScrolling(false);
    if (animation) host->StopRoutine(animation);
    // The changes are passed as a copy because the fallback below still needs them.
    animation = host->StartRoutine(Animate(changes, ScrollY(), scrollTo, duration));
    // A host that cannot run routines (inactive) gets the end state at once.
    if (!animation) {
        for (const HeightChange& change : changes) listItemPlaceholders[change.index].height = change.to;
        PlacePlaceholders();
        SetScrollY(scrollTo);
        isExpandingOrCollapsing = false;
        EnableScrolling(true);
    }
}

// The parameters are taken by value so that they live in the coroutine across its frame waits.
engine::Routine ExpandableListHandler::Animate(std::vector<HeightChange> changes, float scrollFrom,
                                               float scrollTo, float duration) {
    float elapsed = 0.0f;
    while (true) {
        // A duration of 0 counts as finished, which also avoids dividing by it.
        const float t = duration > 0.0f ? std::min(1.0f, elapsed / duration) : 1.0f;
        // OutQuad is fast first: halfway through the time it gives 0.75, so a row growing from 100
        // to 300 is already 250 high.
        const float eased = engine::EaseValue(engine::Ease::OutQuad, t);
        for (const HeightChange& change : changes)
            listItemPlaceholders[change.index].height = change.from + (change.to - change.from) * eased;
        PlacePlaceholders();
        SetScrollY(scrollFrom + (scrollTo - scrollFrom) * eased);
        // Called directly since changing heights can bring rows in or out of view even when the
        // scroll position stays the same.
        UpdateVisibleItems();
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
        elapsed += host->GetScene().DeltaTime();
    }
    animation = 0;
    for (const HeightChange& change : changes)
        if (change.collapses)
            if (ScrollObject* item = ItemAt(change.index)) item->Collapsed();
    // Cleared after the Collapsed calls, so an ExpandItem or CollapseItem made from inside one is
    // still ignored.
    isExpandingOrCollapsing = false;
    EnableScrolling(true);
}

// Sets up the rows in use again with the current data, keeping each one's expanded state, and
// takes back rows past the end of the data.
void ExpandableListHandler::Refresh() {
    for (int i = topItemIndex; i <= bottomItemIndex && i < static_cast<int>(listItemPlaceholders.size());
         ++i) {
        if (i < 0) continue;
        Placeholder& placeholder = listItemPlaceholders[i];
        if (i >= DataCount()) {
            TakeItem(i);
            placeholder.object->SetActive(false);
            continue;
        }
        placeholder.object->SetActive(true);
        if (placeholder.item) placeholder.item->Setup(dataObjects[i], placeholder.item->IsExpanded);
    }
    UpdateVisibleItems();
}

// Swaps the data without resetting the scroll or the remaining heights, unlike LoadContent with a
// new count.
void ExpandableListHandler::RefeshScrollItems(std::vector<std::any> items) {
    const std::size_t previousCount = dataObjects.size();
    dataObjects = std::move(items);
    if (dataObjects.size() < previousCount) {
        for (std::size_t i = dataObjects.size(); i < previousCount; ++i) TakeItem(static_cast<int>(i));
        // Going from 10 entries to 4 with 3 to 7 in use leaves the range 3 to 3. An empty list
        // gives bottom -1 and top 0, a range the loops skip.
        bottomItemIndex = std::min(bottomItemIndex, DataCount() - 1);
        topItemIndex = std::min(topItemIndex, std::max(0, bottomItemIndex));
    }
    if (expandedItemIndex >= DataCount()) expandedItemIndex = -1;
    CreatePlaceholders(dataObjects.size());
    PlacePlaceholders();
    Refresh();
}

// A different count rebuilds the placeholders and starts at the top; an equal count keeps
// placeholders, scroll and expansion and only sets up the rows again.
void ExpandableListHandler::LoadContent(std::vector<std::any> items) {
    if (items.size() != dataObjects.size()) {
        for (int i = 0; i < static_cast<int>(listItemPlaceholders.size()); ++i) TakeItem(i);
        DestroyPlaceholders();
        dataObjects = std::move(items);
        Setup();
    } else {
        dataObjects = std::move(items);
    }
    Refresh();
}
