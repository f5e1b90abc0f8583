#pragma once
// Asked before New Game replaces the game waiting under Continue: the game's
// line (its difficulty and time), New Game to go on to the difficulty list,
// Continue to take the waiting game up again. The back key closes it and
// leaves everything as it was.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"
#include "ui/NavigationRefs.h"

namespace engine {
class Label;
}
class UIPopup;

class NewGameConfirmPopup : public engine::Component {
public:
    static constexpr const char* POPUP_NAME = "new_game_confirm";

    UIPopup* popup = nullptr;
    engine::Label* infoText = nullptr;
    // Bound by the scene.
    engine::SceneHook<> onNewGameConfirmed;
    engine::SceneHook<> onContinueChosen;

    // Under nav.popupsRoot as POPUP_NAME.
    static NewGameConfirmPopup& Build(const NavigationRefs& nav);

    void Open(const std::string& gameInfo);
    void ConfirmNewGame();
    void ContinueGame();

private:
    void Close();
    NavigationRefs nav;
};
