#pragma once
// The popup of the info row's pause button: the game's time and difficulty,
// a way back to the board (also the back key) and a way to the main menu.
// The clock stands still under it like under every popup; leaving through it
// keeps the game to resume, as the back button does.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"
#include "ui/NavigationRefs.h"

namespace engine {
class Label;
}
class UIPopup;

class PausePopup : public engine::Component {
public:
    UIPopup* popup = nullptr;
    engine::Label* infoText = nullptr;
    // Bound by the scene: saving the game and showing the menu.
    engine::SceneHook<> onMainMenuClicked;

    // Under nav.popupsRoot as ConstValue::POPUP_PAUSE.
    static PausePopup& Build(const NavigationRefs& nav);

    // Opens with the game's line (its time and difficulty).
    void Open(const std::string& gameInfo);
    void Resume();
    void MainMenu();

private:
    void Close();
    NavigationRefs nav;
};
