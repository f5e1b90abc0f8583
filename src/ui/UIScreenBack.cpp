/*
 * Remembers the latest opened screen and the top popup from the containers' events, and passes a
 * back press to that screen. It has to be subscribed before a screen opens, or that screen goes
 * unnoticed.
 */
#include "ui/UIScreenBack.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRoot.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"
#include "ui/UIScreen.h"
#include "ui/UIScreenContainer.h"

void UIScreenBack::Awake() {
    UIScreenContainer::OpenUIScreenListeners().Subscribe({this, &UIScreenBack::OnOpenScreen});
    UIPopupContainer::OpenPopupListeners().Subscribe({this, &UIScreenBack::OnPopupChanged});
    // One handler serves both lists because each passes the popup now on top.
    UIPopupContainer::ClosePopupListeners().Subscribe({this, &UIScreenBack::OnPopupChanged});
}

// The screen lists live for the whole process: a back key that went away
// must not stay on them.
void UIScreenBack::OnDestroy() {
    // These pairs mirror Awake; a subscription added there needs its line here.
    UIScreenContainer::OpenUIScreenListeners().Unsubscribe({this, &UIScreenBack::OnOpenScreen});
    UIPopupContainer::OpenPopupListeners().Unsubscribe({this, &UIScreenBack::OnPopupChanged});
    UIPopupContainer::ClosePopupListeners().Unsubscribe({this, &UIScreenBack::OnPopupChanged});
}

void UIScreenBack::Update(float) {
    engine::UiRoot* root = engine::UiRoot::Of(Object());
    if (root && root->BackPressedThisFrame()) OnBackKey();
}

void UIScreenBack::OnBackKey() {
    // An open popup without the flag does not hold the key back: the screen beneath it still gets
    // Back.
    if (lastPopup && lastPopup->PreventClosePopupByESCClicked()) return;
    if (currentScreen) currentScreen->Back();
}
