#pragma once
// The trophy room: one page per year, from the earliest year the calendar
// reaches to the current one, twelve trophies a page, paged with the page
// scroller. It opens on the current year. Only pages in view hold a year's
// content; content that leaves the view goes back to the pool.
#include <any>
#include <functional>
#include <map>
#include <vector>

#include "ui/ScrollSnapSendData.h"
#include "ui/UIPopup.h"

class MonthDataContainerSO;
class TrophiesPage;
class UIScrollSnap;
namespace engine {
class Label;
class SceneObject;
}  // namespace engine

class CalendarTrophiesRoomPopup : public UIPopup {
public:
    using PageTemplate = std::function<TrophiesPage&(engine::SceneObject& parent)>;

    int limitedYear = 2024;
    engine::SceneObject* buttonNextPage = nullptr;
    engine::SceneObject* buttonPrevPage = nullptr;
    UIScrollSnap* uiScrollSnap = nullptr;
    PageTemplate pageTemplate;
    engine::SceneObject* poolRoot = nullptr;  // free page contents wait here, inactive
    engine::Label* yearText = nullptr;

    void ShowExtended(const std::any& param) override;
    void HidePopupFinishAnimation() override;
    void OnCurrentTrophyPage(int page);
    void OnScrollSnapChangedValue(const std::vector<ScrollSnapSendData>& changes);

    int PageCount() const { return pagesPool; }
    int FirstYear() const;
    // The content shown on a page, or null when the page holds none.
    TrophiesPage* ContentOf(int page) const;

private:
    TrophiesPage& TakePage(engine::SceneObject& parent);
    void ReturnPage(int page);
    void ReturnAllPages();
    int pagesPool = 0;
    bool scrollerSetUp = false;
    std::map<int, TrophiesPage*> shown;
    std::vector<TrophiesPage*> freePages;
};
