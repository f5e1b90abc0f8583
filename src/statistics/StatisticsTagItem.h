#pragma once
// One tab of a tab strip of the statistics popup. Tapping it makes it the
// strip's selected tab and raises the strip's channel with its index; every
// tab of the strip listens to that channel to light up or go plain.
#include <any>
#include <string>

#include "engine/core/SceneHook.h"
#include "engine/ui/IPointerClickHandler.h"
#include "shared/IGameEvent.h"
#include "shared/IVariable.h"
#include "ui/ScrollObject.h"

namespace engine {
class Label;
}

class StatisticsTagItem : public ScrollObject, public engine::IPointerClickHandler {
public:
    float paddingLeftAndRight = 48.0f;
    engine::SceneHook<> onVisibleHighlightTrue;
    engine::SceneHook<> onVisibleHighlightFalse;
    engine::Label* statisticsInfoText = nullptr;
    IGameEvent<int>* evtStatisticsItemClicked = nullptr;
    IVariable<int>* selectedIndex = nullptr;
    std::string statisticsTagName;

    // dataObject is the tab's label text (std::string).
    void Setup(const std::any& dataObject, bool isExpanded) override;
    void OnClicked();
    void OnPointerClick(const engine::PointerEventData& event) override;
    void OnHighlight(int clickedIndex);
    bool IsSelected() const;

    void OnDestroy() override;

private:
    void Clicked();
    bool subscribed = false;
};
