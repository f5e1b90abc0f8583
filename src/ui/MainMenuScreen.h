#pragma once
// The main menu. New Game and Continue are handed to the play modes through
// their hooks; Continue is shown only while there is a game to resume.
#include <optional>
#include <string>

#include "ui/UIScreen.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

class MainMenuScreen : public UIScreen {
public:
    engine::SceneHook<> onNewGame;
    engine::SceneHook<> onContinue;
    // The bottom row's statistics and profile buttons: their popups belong to
    // the assemblies that build them.
    engine::SceneHook<> onStatistics;
    engine::SceneHook<> onProfile;
    engine::SceneObject* continueButton = nullptr;
    engine::Label* continueDetails = nullptr;

    // The resumable game's caption ("12:34 · Medium"), or nothing to hide
    // the button. The classic mode calls it when the menu shows.
    void SetContinueInfo(std::optional<std::string> details);
    bool IsContinueShown() const;
};
