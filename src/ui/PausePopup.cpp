#include "ui/PausePopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/ConstValue.h"
#include "ui/DecisionPopupBuilder.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"

PausePopup& PausePopup::Build(const NavigationRefs& nav) {
    const auto made =
        DecisionPopupBuilder::Build(nav, ConstValue::POPUP_PAUSE,
                                    {"game_paused", "pause_caption", "pause_resume", "result_home",
                                     "Icons/pause.svg", ThemeColors::ACCENT_SOFT, ThemeColors::ACCENT});
    // Unlike the other questions, a pause has an answer that closing gives:
    // the back key takes the player back to the board, as Resume does.
    made.popup->preventClosePopupByESCClicked = false;
    auto& popup = made.popup->Object().AddComponent<PausePopup>();
    popup.nav = nav;
    popup.popup = made.popup;
    popup.infoText = made.message;
    made.primary->onClick.Bind([&popup] { popup.Resume(); });
    made.secondary->onClick.Bind([&popup] { popup.MainMenu(); });
    return popup;
}

void PausePopup::Open(const std::string& gameInfo) {
    if (infoText) infoText->text = gameInfo;
    if (nav.popups) nav.popups->OnShowPopup(ConstValue::POPUP_PAUSE);
}

void PausePopup::Resume() {
    Close();
}

// The popup closes first, so the menu does not come back under it.
void PausePopup::MainMenu() {
    Close();
    onMainMenuClicked.Invoke();
}

void PausePopup::Close() {
    if (nav.popups) nav.popups->Hide(ConstValue::POPUP_PAUSE);
}
