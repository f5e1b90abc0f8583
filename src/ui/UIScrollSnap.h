#pragma once
// A horizontal page scroller that snaps to whole pages. A quick flick goes
// one page on or back even when the nearest page is another; a slow drag
// settles on the nearest page.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneHook.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "ui/ScrollSnapSendData.h"

namespace engine {
class ScrollArea;
class GridLayout;
class SceneObject;
}  // namespace engine

class UIScrollSnap : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float smoothScroll = 0.1f;
    engine::ScrollArea* scrollRectComponent = nullptr;
    // Page size (its cell size) and the horizontal gap between pages.
    engine::Vec2 pageSize{1080.0f, 1920.0f};
    float pageSpacing = 0.0f;
    int totalPage = 3;
    int startingPage = 0;
    bool displayLogger = false;
    engine::SceneHook<const std::vector<ScrollSnapSendData>&> OnScrollChangeValue;
    engine::SceneHook<int> OnCurrentPage;
    std::vector<engine::SceneObject*> poolsContainer;
    std::vector<engine::Vec2> pagePositions;  // scroll position that shows each page
    engine::SceneObject* container = nullptr;

    void SetUp(int pages);
    void OnNextPage(bool updateRefeshPage);
    void OnPrevPage(bool updateRefeshPage);
    void SetPage(int aPageIndex);
    void NotifyLayoutChange();

    void OnBeginDrag(const engine::PointerEventData& event) override;
    void OnDrag(const engine::PointerEventData& event) override;
    void OnEndDrag(const engine::PointerEventData& event) override;
    void Update(float deltaTime) override;

    int GetCurrentPage() const { return currentPage; }
    int GetTotalPage() const { return totalPage; }
    const std::vector<engine::SceneObject*>& GetPoolsContainer() const { return poolsContainer; }
    bool IsLerping() const { return lerping; }
    std::vector<ScrollSnapSendData> VisiblePages() const;

private:
    float ViewWidth() const;
    float ScrollX() const;
    void SetScrollX(float x);
    bool PlacePages();
    void GoToPage(int page);
    int NearestPage() const;
    void RaiseScrollChange() { OnScrollChangeValue.Invoke(VisiblePages()); }

    int currentPage = 0;
    bool lerping = false;
    float lerpTargetX = 0.0f;
    bool dragging = false;
    float dragStartTime = 0.0f;
    float dragStartX = 0.0f;
    bool resetPagePosition = false;
    float velocity = 0.0f;
    bool updateRefeshPage = false;
};
