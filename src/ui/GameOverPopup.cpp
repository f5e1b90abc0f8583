/*
 * Fits a ready-made decision popup with the texts, icon and colours of a lost game. Build wires
 * its two buttons to NewGame and Home, Open fills in the game's line and shows it by id, and both
 * ways out close it before they invoke their hook.
 */
#include "ui/GameOverPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/ConstValue.h"
#include "ui/DecisionPopupBuilder.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"

GameOverPopup& GameOverPopup::Build(const NavigationRefs& nav) {
    const auto made =
        DecisionPopupBuilder::Build(nav, ConstValue::POPUP_GAME_OVER,
                                    {"result_lost_title", "game_over_caption", "menu_new_game", "result_home",
                                     "Icons/close.svg", GameOverPopup::DISC_ROLE, GameOverPopup::ICON_ROLE});
    auto& popup = made.popup->Object().AddComponent<GameOverPopup>();
    // A copy, so nav.popups must be filled in before Build; a later change to the caller's refs is
    // not seen here.
    popup.nav = nav;
    popup.popup = made.popup;
    popup.infoText = made.message;
    made.primary->onClick.Bind([&popup] { popup.NewGame(); });
    made.secondary->onClick.Bind([&popup] { popup.Home(); });
    return popup;
}

void GameOverPopup::Open(const std::string& gameInfo) {
    if (infoText) infoText->text = gameInfo;
    if (nav.popups) nav.popups->OnShowPopup(ConstValue::POPUP_GAME_OVER);
}

void GameOverPopup::NewGame() {
    // Hiding comes first, so a handler that opens this popup again does not have it hidden right
    // after.
    Close();
    onNewGameClicked.Invoke();
}

void GameOverPopup::Home() {
    Close();
    onHomeClicked.Invoke();
}

void GameOverPopup::Close() {
    if (nav.popups) nav.popups->Hide(ConstValue::POPUP_GAME_OVER);
}
