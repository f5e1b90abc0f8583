#pragma once
// The popup of a game lost to its mistake limit: a new game or the way back
// to the main menu. The game is already finished when it opens, so leaving
// the app here keeps nothing to resume.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"
#include "ui/NavigationRefs.h"

namespace engine {
class Label;
}
class UIPopup;

class GameOverPopup : public engine::Component {
public:
    // A loss wears the colours of a wrong number.
    static constexpr const char* DISC_ROLE = "cell_wrong";
    static constexpr const char* ICON_ROLE = "digit_wrong";

    UIPopup* popup = nullptr;
    engine::Label* infoText = nullptr;
    // Bound by the scene: the difficulty choice, and the main menu.
    engine::SceneHook<> onNewGameClicked;
    engine::SceneHook<> onHomeClicked;

    // Under nav.popupsRoot as ConstValue::POPUP_GAME_OVER.
    static GameOverPopup& Build(const NavigationRefs& nav);

    // Opens with the lost game's line (its difficulty and time).
    void Open(const std::string& gameInfo);
    void NewGame();
    void Home();

private:
    void Close();
    NavigationRefs nav;
};
