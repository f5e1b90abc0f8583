/*
 * Connects a scene's scroll area, row template and data source to an ExpandableListHandler, which
 * does the actual list work. The handler is created by the first load that gets as far as
 * CreateList; later loads pass new items to the same handler. Until then the forwarding methods do
 * nothing, so they may be called early.
 */
#include "ui/ScrollObjectPool.h"

#include "engine/core/Logger.h"
#include "engine/ui/ScrollArea.h"
#include "shared/LogColors.h"
#include "ui/IGetScrollItems.h"
#include "util/StringUtility.h"

ScrollObjectPool::~ScrollObjectPool() = default;

// Hooks run while every component of the object still lives; the destructors
// do not, so the list leaves the scroll area here.
void ScrollObjectPool::OnDestroy() {
    if (expandableListHandler) expandableListHandler->Detach();
}

void ScrollObjectPool::CreateList(std::vector<std::any> items) {
    // A container set beforehand wins, then the scroll area's content, then this component's own
    // object.
    if (!container) container = scrollRect && scrollRect->content ? scrollRect->content : &Object();
    ExpandableListHandler::Settings settings{itemTemplate, itemHeight, itemSpacing, expandAnimDuration,
                                             edgePadding};
    expandableListHandler = std::make_unique<ExpandableListHandler>(std::move(items), std::move(settings),
                                                                    *container, scrollRect, *this);
    expandableListHandler->Setup();
}

void ScrollObjectPool::LoadContent(std::vector<std::any> items, const std::function<void()>& InitAction) {
    if (!expandableListHandler)
        CreateList(std::move(items));
    else
        expandableListHandler->LoadContent(std::move(items));
    // Runs after the first load and after later ones, once the handler has the items.
    if (InitAction) InitAction();
}

void ScrollObjectPool::OnLoadScrollObjectPooling() {
    std::vector<std::any> items = scrollItems ? scrollItems->GetItems() : std::vector<std::any>{};
    // An empty source leaves an existing list and its rows as they were.
    if (items.empty()) {
        engine::Logger::Error(StringUtility::ColorText("Scroll Items Is Zero", LogColors::RED));
        return;
    }
    if (!expandableListHandler)
        CreateList(std::move(items));
    else
        expandableListHandler->RefeshScrollItems(std::move(items));
    // Jumps without animation, whatever skipShowCurrentItemAnimation says.
    ShowCurrentItem(GetCurrentIndex(), true);
}

void ScrollObjectPool::ShowCurrentItem(int currentItem, bool skipAnimation) {
    if (expandableListHandler) expandableListHandler->ShowCurrentItem(currentItem, skipAnimation);
}

void ScrollObjectPool::ExpandListItem(int currentItem, float extraHeight, bool skipAnimation) {
    if (expandableListHandler) expandableListHandler->ExpandItem(currentItem, extraHeight, skipAnimation);
}

void ScrollObjectPool::Reset() {
    if (expandableListHandler) expandableListHandler->Reset();
}

void ScrollObjectPool::RefeshScrollItems(std::vector<std::any> scrollPoolItems) {
    if (expandableListHandler) expandableListHandler->RefeshScrollItems(std::move(scrollPoolItems));
}

void ScrollObjectPool::Refesh() {
    if (expandableListHandler) expandableListHandler->Refresh();
}

void ScrollObjectPool::EnabledScrollRect(bool enable) {
    if (scrollRect) scrollRect->SetEnabled(enable);
}

// An outside value is copied into currentIndexInside first. A negative index is returned as 0 but
// stays stored: -1 gives 0 while the field keeps -1. There is no upper limit here.
int ScrollObjectPool::GetCurrentIndex() {
    if (usedCurrentIndexOutside && currentIndexOutside) currentIndexInside = currentIndexOutside->GetValue();
    return currentIndexInside < 0 ? 0 : currentIndexInside;
}
