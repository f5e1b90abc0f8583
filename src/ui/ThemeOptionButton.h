#pragma once
// One theme choice of the settings. A tap stores the theme index and raises
// the theme channel; tapping the chosen theme does nothing.
#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"
#include "shared/IGameEvent.h"
#include "shared/ISaveAndLoadData.h"

namespace engine {
class Image;
}

class ThemeOptionButton : public engine::Component, public engine::IPointerClickHandler {
public:
    int themeIndex = 0;
    ISaveAndLoadData<int>* currentTheme = nullptr;
    IGameEvent<int>* evtThemeIndexChange = nullptr;
    engine::Image* frame = nullptr;  // outlined in the accent when chosen
    engine::Image* check = nullptr;

    void OnPointerClick(const engine::PointerEventData& event) override;
    void LateUpdate(float deltaTime) override;
    bool IsChosen() const { return currentTheme && currentTheme->GetValue() == themeIndex; }
};
