/*
 * Shows or hides the Continue button by whether a caption is given; hiding leaves the old caption
 * text in place.
 */
#include "ui/MainMenuScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

void MainMenuScreen::SetContinueInfo(std::optional<std::string> details) {
    if (!continueButton) return;
    continueButton->SetActive(details.has_value());
    if (continueDetails && details) continueDetails->text = *details;
}

bool MainMenuScreen::IsContinueShown() const {
    return continueButton && continueButton->ActiveSelf();
}
