#pragma once
// Turns the back key into the current screen's back action, unless the top
// popup forbids it. It never closes a popup by itself: what back means is the
// current screen's back binding.
#include "engine/core/Component.h"

class UIScreen;
class UIPopup;

class UIScreenBack : public engine::Component {
public:
    UIScreen* currentScreen = nullptr;
    UIPopup* lastPopup = nullptr;

    void Awake() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

    // The back key went down (also called by Update when the canvas saw it).
    void OnBackKey();

private:
    void OnOpenScreen(UIScreen* screen) { currentScreen = screen; }
    void OnPopupChanged(UIPopup* popup) { lastPopup = popup; }
};
