/*
 * Looks screens up by id and hands the display from one to the next. Start initializes and hides
 * all of them, then opens startScreenId. Show starts the old screen's fade-out and the new one's
 * fade-in within the same call, so the two overlap, and then tells the open listeners.
 */
#include "ui/UIScreenContainer.h"

#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "ui/UIScreen.h"

engine::Event<UIScreen*>& UIScreenContainer::OpenUIScreenListeners() {
    static engine::Event<UIScreen*> listeners;
    return listeners;
}

engine::Event<UIScreen*>& UIScreenContainer::CloseUIScreenListeners() {
    static engine::Event<UIScreen*> listeners;
    return listeners;
}

void UIScreenContainer::Start() {
    for (UIScreen* screen : allScreens) {
        if (!screen) continue;
        screen->Initialize();
        screen->Object().SetActive(true);
        // The start screen goes through its hide hooks here too, before it is shown.
        screen->Hide(nullptr);
        // The first frame shows the start screen alone, not every screen
        // fading out on top of each other.
        screen->FinishAnimation();
    }
    Show(startScreenId, nullptr, nullptr);
}

// Null entries are skipped, and of two screens with the same id the first in the list is found.
UIScreen* UIScreenContainer::FindScreen(std::string_view screenId) const {
    for (UIScreen* screen : allScreens)
        if (screen && screen->id == screenId) return screen;
    return nullptr;
}

UIScreen* UIScreenContainer::FindOrLog(const std::string& screenId) const {
    UIScreen* screen = FindScreen(screenId);
    if (!screen) {
        engine::Logger::Error("[ScreenTransitionController] No Screen exists with the id ", screenId);
        engine::Logger::Error("[ScreenController] Could not find screen with the given screenId: ", screenId);
    }
    return screen;
}

void UIScreenContainer::Show(const std::string& screenId) {
    Show(screenId, nullptr, nullptr);
}

void UIScreenContainer::Show(const std::string& screenId, Callback showScreenCallBack,
                             Callback hideScreenCallBack) {
    UIScreen* screen = FindOrLog(screenId);
    // The lookup comes before any hiding, so an unknown id leaves the current screen up.
    if (!screen) return;
    if (displayLogger) engine::Logger::Info("Current UI Screen Show : ", screen->id);
    if (currentScreen) {
        // Asking for the current screen ends here: no fade, no event, and neither callback runs.
        if (currentScreen->id == screenId) {
            if (displayLogger) engine::Logger::Info("Current Screen ", screenId);
            return;
        }
        currentScreen->Hide(std::move(hideScreenCallBack));
    }
    screen->Show(std::move(showScreenCallBack));
    // Set after Show, so the new screen's immediate hook still finds the old screen as current,
    // while the open listeners find the new one.
    currentScreen = screen;
    OpenUIScreenListeners().Raise(screen);
}

void UIScreenContainer::OnShowScreenOnly(const std::string& screenId) {
    UIScreen* screen = FindOrLog(screenId);
    if (!screen) return;
    screen->Show(nullptr);
    // The screen below stays visible but is no longer current, so the next Show hides this one
    // instead.
    currentScreen = screen;
    OpenUIScreenListeners().Raise(screen);
}

void UIScreenContainer::OnHideScreenOnly(const std::string& screenId) {
    UIScreen* screen = FindOrLog(screenId);
    if (!screen) return;
    screen->Hide(nullptr);
    // The close listeners hear of this path alone; a switch through Show hides the old screen
    // without raising them.
    CloseUIScreenListeners().Raise(screen);
}

std::string UIScreenContainer::CurrentScreenId() const {
    return currentScreen ? currentScreen->id : std::string();
}
