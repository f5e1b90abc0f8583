/*
 * Resolves popups by name and keeps the open ones in order. Register fills the name map from
 * popupsInspector; Show and Hide look the popup up there, run its animation and adjust
 * activePopups. The scene hooks and the shared listeners run only when that list changes, so
 * showing an open popup again raises nothing. An unknown name is ignored without a log entry, so
 * registration has to come before the first show.
 */
#include "ui/UIPopupContainer.h"

#include <algorithm>

#include "engine/core/Logger.h"
#include "ui/UIPopup.h"
#include "util/StringUtility.h"

engine::Event<UIPopup*>& UIPopupContainer::OpenPopupListeners() {
    static engine::Event<UIPopup*> listeners;
    return listeners;
}

engine::Event<UIPopup*>& UIPopupContainer::ClosePopupListeners() {
    static engine::Event<UIPopup*> listeners;
    return listeners;
}

void UIPopupContainer::Awake() {
    RegisterPopups();
}

void UIPopupContainer::OnDestroy() {
    // Subscribers of other objects are dropped as well and must subscribe again to hear a later
    // container.
    OpenPopupListeners().Clear();
    ClosePopupListeners().Clear();
}

void UIPopupContainer::RegisterPopups() {
    popupContainer.clear();
    for (std::size_t i = 0; i < popupsInspector.size(); ++i) Register(i);
    // Forgets the open names without hiding their popups or raising the close listeners.
    activePopups.clear();
}

void UIPopupContainer::AddPopup(const std::string& name, UIPopup& popup) {
    popupsInspector.emplace_back(name, &popup);
    Register(popupsInspector.size() - 1);
}

bool UIPopupContainer::Register(std::size_t index) {
    const auto& [name, popup] = popupsInspector[index];
    if (name.empty()) return false;
    // The refused pair stays in popupsInspector, and the logged index is its position there.
    if (popupContainer.count(name)) {
        engine::Logger::Error(StringUtility::ColorText(
            StringUtility::CreateStringWithParams("Popup Name Is  Duplicate : ", index), 230, 0, 0));
        return false;
    }
    // A null popup still takes the name: a later pair with that name is refused, and FindPopup
    // gives null for it.
    popupContainer.emplace(name, popup);
    if (popup) {
        // Just the empty fields are filled, so a popup registered under two names keeps the first
        // as its own.
        if (popup->popupName.empty()) popup->popupName = name;
        if (!popup->popupContainer) popup->popupContainer = this;
    }
    return true;
}

UIPopup* UIPopupContainer::FindPopup(const std::string& popupName) const {
    auto found = popupContainer.find(popupName);
    return found == popupContainer.end() ? nullptr : found->second;
}

void UIPopupContainer::OnShowPopup(const std::string& popupName) {
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText("[OnShowPopup] : " + popupName, 172, 230, 0));
    Show(popupName, std::any());
}

void UIPopupContainer::ShowPopupWithParameter(const std::string& popupName, const std::any& param) {
    if (displayLogger)
        engine::Logger::Info(
            StringUtility::ColorText("[ShowPopupWithParameter] : " + popupName, 172, 230, 0));
    Show(popupName, param);
}

void UIPopupContainer::Show(const std::string& popupName, const std::any& param) {
    UIPopup* popup = FindPopup(popupName);
    if (!popup) return;
    // The stack holds registry names: closing looks them up again, and a popup
    // whose own name differed from its registry name could never be closed.
    if (std::find(activePopups.begin(), activePopups.end(), popupName) == activePopups.end()) {
        // The name is listed before the hook and listeners run, so they already find IsPopupOpen
        // true.
        activePopups.push_back(popupName);
        onOpenPopup.Invoke();
        OpenPopupListeners().Raise(popup);
    }
    popup->Show(param);
}

void UIPopupContainer::Hide(const std::string& popupName) {
    UIPopup* popup = FindPopup(popupName);
    if (!popup) return;
    popup->HideAnimation();
    auto found = std::find(activePopups.begin(), activePopups.end(), popupName);
    if (found == activePopups.end()) return;
    // Erased from wherever it stands, not just the top: with A, B, C open, hiding B leaves A, C
    // and raises C.
    activePopups.erase(found);
    onClosePopup.Invoke();
    // Register refuses empty names, so once the last popup is gone this lookup gives null.
    ClosePopupListeners().Raise(FindPopup(LastPopupName()));
}

void UIPopupContainer::HideLastPopup() {
    if (IsPopupOpen()) Hide(LastPopupName());
}

// Closes from the top down: with A, B, C open the close listeners get B, then A, then null.
void UIPopupContainer::HideAllActivePopups() {
    while (IsPopupOpen()) HideLastPopup();
}
