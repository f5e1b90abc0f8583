/*
 * Keeps one tab in step with its strip through a shared index and a shared channel. A tap stores
 * the tab's index, then raises the channel, and each subscribed tab compares the index with its
 * own to pick a highlight hook.
 */
#include "statistics/StatisticsTagItem.h"

#include "engine/ui/Label.h"

void StatisticsTagItem::Setup(const std::any& dataObject, bool /*isExpanded*/) {
    if (const auto* text = std::any_cast<std::string>(&dataObject)) statisticsTagName = *text;
    if (statisticsInfoText) statisticsInfoText->SetText(statisticsTagName);
    if (evtStatisticsItemClicked) {
        // Removing first keeps a repeated Setup from subscribing twice.
        evtStatisticsItemClicked->Unsubscribe({this, &StatisticsTagItem::OnHighlight});
        evtStatisticsItemClicked->Subscribe({this, &StatisticsTagItem::OnHighlight});
        subscribed = true;
    }
    // A selected tab raises the channel even without a tap, whereas OnClicked ignores it.
    if (IsSelected())
        Clicked();
    else
        OnHighlight(selectedIndex ? selectedIndex->GetValue() : -1);
}

void StatisticsTagItem::OnClicked() {
    if (!IsSelected()) Clicked();
}

void StatisticsTagItem::OnPointerClick(const engine::PointerEventData& /*event*/) {
    OnClicked();
}

bool StatisticsTagItem::IsSelected() const {
    return selectedIndex && selectedIndex->GetValue() == Index;
}

void StatisticsTagItem::Clicked() {
    // Must precede Raise, because OnHighlight reads this variable and ignores its argument.
    if (selectedIndex) selectedIndex->SetValue(Index);
    if (evtStatisticsItemClicked)
        evtStatisticsItemClicked->Raise(Index);
    else
        OnHighlight(Index);
}

void StatisticsTagItem::OnHighlight(int /*clickedIndex*/) {
    if (IsSelected())
        onVisibleHighlightTrue.Invoke();
    else
        onVisibleHighlightFalse.Invoke();
}

void StatisticsTagItem::OnDestroy() {
    if (subscribed && evtStatisticsItemClicked)
        evtStatisticsItemClicked->Unsubscribe({this, &StatisticsTagItem::OnHighlight});
}
