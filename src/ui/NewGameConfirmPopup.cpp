/*
 * Asks whether to start a new game or go on with the current one, using the shared decision popup
 * for its widgets. Both buttons hide the popup by name and then invoke a hook, so what follows is
 * up to whoever bound it. Open can be called repeatedly, as the popup is hidden rather than
 * destroyed here.
 */
#include "ui/NewGameConfirmPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/DecisionPopupBuilder.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"

NewGameConfirmPopup& NewGameConfirmPopup::Build(const NavigationRefs& nav) {
    const auto made = DecisionPopupBuilder::Build(
        nav, POPUP_NAME,
        {"new_game_confirm_title", "new_game_confirm_caption", "menu_new_game", "menu_continue",
         "Icons/play.svg", ThemeColors::ACCENT_SOFT, ThemeColors::ACCENT});
    // Closing changes nothing here, so the back key may close it.
    made.popup->preventClosePopupByESCClicked = false;
    auto& popup = made.popup->Object().AddComponent<NewGameConfirmPopup>();
    popup.nav = nav;
    popup.popup = made.popup;
    popup.infoText = made.message;
    made.primary->onClick.Bind([&popup] { popup.ConfirmNewGame(); });
    made.secondary->onClick.Bind([&popup] { popup.ContinueGame(); });
    return popup;
}

void NewGameConfirmPopup::Open(const std::string& gameInfo) {
    // Written before showing, so the popup does not come up with the previous game's text.
    if (infoText) infoText->text = gameInfo;
    if (nav.popups) nav.popups->OnShowPopup(POPUP_NAME);
}

// The popup closes first, so the next one does not open under it.
void NewGameConfirmPopup::ConfirmNewGame() {
    Close();
    onNewGameConfirmed.Invoke();
}

void NewGameConfirmPopup::ContinueGame() {
    Close();
    onContinueChosen.Invoke();
}

// Without a container this does nothing, and the hooks of the two choices still fire.
void NewGameConfirmPopup::Close() {
    if (nav.popups) nav.popups->Hide(POPUP_NAME);
}
