/*
 * Lays pages side by side in a scroll area and brings the view to rest on one of them. SetUp
 * creates the page objects and PlacePages gives each its scroll offset. Next, previous and the end
 * of a drag all lead to GoToPage, which sets a target that Update then springs to. The scroll area
 * is off during that move, so that only the spring writes the position, and comes back on when it
 * lands or a drag begins. While placement fails, resetPagePosition makes Update retry it.
 */
#include "ui/UIScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollArea.h"
#include "util/StringUtility.h"

namespace {
// In scroll units: a spring only creeps ever closer, so within this distance the move counts as
// finished.
constexpr float SNAP_DISTANCE = 1.0f;
// Pages a little outside the view still count as visible, so their content
// is ready before they slide in.
constexpr float VISIBLE_FROM = -0.3f;
constexpr float VISIBLE_TO = 1.4f;
}  // namespace

float UIScrollSnap::ViewWidth() const {
    return scrollRectComponent ? scrollRectComponent->ViewportSize().x : pageSize.x;
}

float UIScrollSnap::ScrollX() const {
    return scrollRectComponent ? scrollRectComponent->ScrollPosition().x : 0.0f;
}

void UIScrollSnap::SetScrollX(float x) {
    if (!scrollRectComponent) return;
    engine::Vec2 position = scrollRectComponent->ScrollPosition();
    position.x = x;
    scrollRectComponent->SetScrollPosition(position);
}

void UIScrollSnap::SetUp(int pages) {
    totalPage = std::max(0, pages);
    // Chosen once: a container assigned beforehand or found by an earlier SetUp is kept.
    if (!container)
        container =
            scrollRectComponent && scrollRectComponent->content ? scrollRectComponent->content : &Object();
    // A repeated SetUp destroys the earlier pages, so page pointers taken from VisiblePages must
    // not be kept across it.
    for (engine::SceneObject* page : poolsContainer) page->Destroy();
    poolsContainer.clear();
    for (int i = 0; i < totalPage; ++i) {
        engine::SceneObject& page = container->AddChild("page_" + std::to_string(i + 1));
        page.Layout().PlaceTopLeft(0.0f, 0.0f, pageSize.x, pageSize.y);
        poolsContainer.push_back(&page);
    }
    lerping = false;
    resetPagePosition = !PlacePages();
    // A startingPage of 7 with 5 pages becomes 4. The inner max keeps the upper bound from falling
    // to -1 when there are no pages, as clamp needs low <= high.
    currentPage = std::clamp(startingPage, 0, std::max(0, totalPage - 1));
    if (displayLogger) engine::Logger::Info("[SetPageSelection] ", currentPage);
    if (!resetPagePosition) SetPage(currentPage);
}

// False while the layout is not ready (no width yet); Update tries again.
bool UIScrollSnap::PlacePages() {
    // A view of 300 with a spacing of 20 puts the pages at 0, 320 and 640.
    const float step = ViewWidth() + pageSpacing;
    if (step <= 0.0f) return false;
    pagePositions.clear();
    for (int i = 0; i < totalPage; ++i) {
        poolsContainer[i]->Layout().PlaceTopLeft(step * i, 0.0f, pageSize.x, pageSize.y);
        pagePositions.push_back({step * i, 0.0f});
    }
    if (container) {
        container->Layout().anchorMin = container->Layout().anchorMax = {0.0f, 0.0f};
        container->Layout().pivot = {0.0f, 0.0f};
        // The last page has no gap after it: three pages at a step of 320 with spacing 20 make
        // 940.
        container->Layout().sizeDelta = {step * totalPage - pageSpacing, pageSize.y};
    }
    return true;
}

// Jumps without the spring and, unlike GoToPage, does not raise OnCurrentPage.
void UIScrollSnap::SetPage(int aPageIndex) {
    if (pagePositions.empty()) return;
    currentPage = std::clamp(aPageIndex, 0, totalPage - 1);
    if (scrollRectComponent) scrollRectComponent->SetEnabled(false);
    SetScrollX(pagePositions[currentPage].x);
    RaiseScrollChange();
}

// Page offsets depend on the view width, so after a resize the old scroll position would lie
// between pages; the current page is placed and shown anew.
void UIScrollSnap::NotifyLayoutChange() {
    if (PlacePages())
        SetPage(currentPage);
    else
        resetPagePosition = true;
}

void UIScrollSnap::OnNextPage(bool refresh) {
    // The flag outlives this move: later snaps, those after a drag included, use it until it is
    // set again.
    updateRefeshPage = refresh;
    GoToPage(currentPage + 1);
}

void UIScrollSnap::OnPrevPage(bool refresh) {
    updateRefeshPage = refresh;
    GoToPage(currentPage - 1);
}

void UIScrollSnap::GoToPage(int page) {
    if (pagePositions.empty()) return;
    // Going past either end still starts a move and raises OnCurrentPage: from the last of 5
    // pages, next gives 4 again.
    currentPage = std::clamp(page, 0, totalPage - 1);
    lerpTargetX = pagePositions[currentPage].x;
    // Speed left from an interrupted move must not carry into this one.
    velocity = 0.0f;
    lerping = true;
    if (scrollRectComponent) scrollRectComponent->SetEnabled(false);
    // Raised as the move starts, not when the page arrives.
    OnCurrentPage.Invoke(currentPage);
}

int UIScrollSnap::NearestPage() const {
    int nearest = 0;
    float best = -1.0f;
    for (int i = 0; i < static_cast<int>(pagePositions.size()); ++i) {
        const float dx = ScrollX() - pagePositions[i].x;
        const float distance = dx * dx;
        // The negative start value means no page measured yet. On a tie the lower index stays: at
        // 160, between pages at 0 and 320, the result is 0.
        if (best < 0.0f || distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void UIScrollSnap::OnBeginDrag(const engine::PointerEventData&) {
    lerping = false;
    // Time and position are taken at the first OnDrag, so a press held still beforehand does not
    // make a swipe look slow.
    dragging = false;
    if (scrollRectComponent) scrollRectComponent->SetEnabled(true);
}

void UIScrollSnap::OnDrag(const engine::PointerEventData&) {
    if (!dragging) {
        dragging = true;
        dragStartTime = GetScene().Time();
        dragStartX = ScrollX();
    }
    RaiseScrollChange();
}

void UIScrollSnap::OnEndDrag(const engine::PointerEventData&) {
    if (!dragging) return;
    dragging = false;
    // The scroll position grows as the content moves left, so a positive
    // difference is a swipe towards the next page.
    const float dx = ScrollX() - dragStartX;
    const float took = GetScene().Time() - dragStartTime;
    // A quick flick counts from currentPage, so it turns the page even when it covered less than
    // half of one. A slower or shorter drag settles on the nearest page, which may be several
    // away.
    if (took < fastSwipeThresholdTime && std::fabs(dx) > static_cast<float>(fastSwipeThresholdDistance))
        GoToPage(dx > 0.0f ? currentPage + 1 : currentPage - 1);
    else
        GoToPage(NearestPage());
}

void UIScrollSnap::Update(float deltaTime) {
    if (resetPagePosition && PlacePages()) {
        resetPagePosition = false;
        SetPage(currentPage);
    }
    if (!lerping) return;
    // Critically damped spring towards the page (the usual smooth damp).
    const float omega = 2.0f / std::max(0.0001f, smoothScroll);
    const float x = omega * deltaTime;
    // The polynomial approximates exp(x), so decay stays between 0 and 1 however long the frame
    // was, and a slow frame can't make the spring blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // With smoothScroll 0.1, a 0.05 s frame, target 320 and the view at rest at 0: omega is 20, x
    // is 1, decay about 0.368, change and temp are both -320, and next comes to about 84.
    const float change = ScrollX() - lerpTargetX;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float next = lerpTargetX + (change + temp) * decay;
    if (std::fabs(next - lerpTargetX) < SNAP_DISTANCE) {
        next = lerpTargetX;
        SetScrollX(next);
        lerping = false;
        if (displayLogger) engine::Logger::Info(StringUtility::ColorText("Stop Lerp Update", 0, 255, 255));
        if (scrollRectComponent) {
            scrollRectComponent->SetEnabled(true);
            // Left-over scroll speed would carry the view off the page once the area is on again.
            scrollRectComponent->StopMovement();
        }
        RaiseScrollChange();
        return;
    }
    SetScrollX(next);
    // Steps on the way are reported only on request; the landing above is reported in either case.
    if (updateRefeshPage) RaiseScrollChange();
}

// Returns all pages, each with a visible flag, so a caller can also release the content of those
// out of view.
std::vector<ScrollSnapSendData> UIScrollSnap::VisiblePages() const {
    std::vector<ScrollSnapSendData> pages;
    const float width = ViewWidth();
    for (int i = 0; i < static_cast<int>(poolsContainer.size()); ++i) {
        const float pageX = i < static_cast<int>(pagePositions.size()) ? pagePositions[i].x : 0.0f;
        const float viewport = width > 0.0f ? (pageX - ScrollX()) / width : 0.0f;
        // With view and step both 300 and the scroll at 0, pages 0, 1 and 2 give 0, 1 and 2: the
        // first two count as visible, the third does not.
        pages.push_back({poolsContainer[i], viewport >= VISIBLE_FROM && viewport < VISIBLE_TO, i});
    }
    return pages;
}
