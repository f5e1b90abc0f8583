/*
 * Maps page numbers to years, page 0 being FirstYear(), and keeps contents just for the pages in
 * view. Scroll changes take a content from the free list, or build one from the template, and fill
 * it for its year; pages leaving the view give theirs back. A content is held either in `shown`,
 * under its page number, or in `freePages`.
 */
#include "calendar/CalendarTrophiesRoomPopup.h"

#include <string>

#include "calendar/CalendarDay.h"
#include "calendar/TrophiesPage.h"
#include "calendar/TrophyRoomPages.h"
#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "ui/UIScrollSnap.h"

int CalendarTrophiesRoomPopup::FirstYear() const {
    return TrophyRoomPages::FirstYear(limitedYear, CalendarDay::Today().year);
}

void CalendarTrophiesRoomPopup::ShowExtended(const std::any& param) {
    const int pages = TrophyRoomPages::PageCount(limitedYear, CalendarDay::Today().year);
    if (uiScrollSnap) {
        // Once, unless the year turned while the game ran.
        if (!scrollerSetUp || pages != pagesPool) {
            ReturnAllPages();
            pagesPool = pages;
            uiScrollSnap->startingPage = pages - 1;
            uiScrollSnap->SetUp(pages);
            scrollerSetUp = true;
        }
        // Reopened: every visible page is filled again from the store.
        ReturnAllPages();
        // `shown` has to be empty by now: OnScrollSnapChangedValue skips a page that still has an
        // entry, which would leave its old content unfilled.
        uiScrollSnap->SetPage(pages - 1);
    }
    // Called directly so that the year and the arrows are set even without a scroller.
    OnCurrentTrophyPage(pages - 1);
    UIPopup::ShowExtended(param);
}

void CalendarTrophiesRoomPopup::HidePopupFinishAnimation() {
    ReturnAllPages();
    UIPopup::HidePopupFinishAnimation();
}

// With three pages from 2024, page 0 reads 2024 and hides the previous button, and page 2 reads
// 2026 and hides the next one.
void CalendarTrophiesRoomPopup::OnCurrentTrophyPage(int page) {
    if (yearText) yearText->text = std::to_string(FirstYear() + page);
    if (buttonPrevPage) buttonPrevPage->SetActive(page > 0);
    if (buttonNextPage) buttonNextPage->SetActive(page < pagesPool - 1);
}

void CalendarTrophiesRoomPopup::OnScrollSnapChangedValue(const std::vector<ScrollSnapSendData>& changes) {
    for (const ScrollSnapSendData& change : changes) {
        // Repeated reports change nothing: a page already filled is not filled twice, and a hidden
        // page without content is ignored.
        const bool has = shown.count(change.index) > 0;
        if (change.visible && !has && change.obj) {
            TrophiesPage& page = TakePage(*change.obj);
            page.Setup(FirstYear() + change.index);
            shown[change.index] = &page;
        } else if (!change.visible && has) {
            ReturnPage(change.index);
        }
    }
}

TrophiesPage* CalendarTrophiesRoomPopup::ContentOf(int page) const {
    const auto found = shown.find(page);
    return found == shown.end() ? nullptr : found->second;
}

// Prefers a returned content, moved under the new parent. pageTemplate must be set whenever the
// free list can be empty, as calling an empty function throws.
TrophiesPage& CalendarTrophiesRoomPopup::TakePage(engine::SceneObject& parent) {
    TrophiesPage* page = nullptr;
    if (!freePages.empty()) {
        page = freePages.back();
        freePages.pop_back();
        page->Object().SetParent(parent);
    } else {
        page = &pageTemplate(parent);
    }
    page->Object().Layout().Stretch();
    page->Object().SetActive(true);
    return *page;
}

// The index is taken by value because ReturnAllPages passes the key of the very entry erased here.
// The content pointer is likewise read before the erase invalidates `found`.
void CalendarTrophiesRoomPopup::ReturnPage(int index) {
    const auto found = shown.find(index);
    if (found == shown.end()) return;
    TrophiesPage* page = found->second;
    shown.erase(found);
    page->Object().SetActive(false);
    if (poolRoot) page->Object().SetParent(*poolRoot);
    freePages.push_back(page);
}

void CalendarTrophiesRoomPopup::ReturnAllPages() {
    while (!shown.empty()) ReturnPage(shown.begin()->first);
}
