#pragma once
// The popup registry and stack: popups open and close by name, and the names
// of the open ones are kept in opening order (the last is the top).
#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneHook.h"
#include "shared/IBoolCondition.h"

class UIPopup;

class UIPopupContainer : public engine::Component, public IBoolCondition {
public:
    bool displayLogger = false;
    std::vector<std::pair<std::string, UIPopup*>> popupsInspector;
    std::vector<std::string> activePopups;
    engine::SceneHook<> onOpenPopup;
    engine::SceneHook<> onClosePopup;
    std::map<std::string, UIPopup*, std::less<>> popupContainer;

    // Process-wide; emptied when the container goes away. The popup given to
    // the close listeners is the new top, or null when none is open.
    static engine::Event<UIPopup*>& OpenPopupListeners();
    static engine::Event<UIPopup*>& ClosePopupListeners();

    void Awake() override;
    void OnDestroy() override;

    // Registers popupsInspector anew (the scene filled it after creation).
    void RegisterPopups();
    // Appends one pair and registers it; a taken name keeps its first popup.
    void AddPopup(const std::string& name, UIPopup& popup);

    void OnShowPopup(const std::string& popupName);
    void ShowPopupWithParameter(const std::string& popupName, const std::any& param);
    void HideLastPopup();
    void HideAllActivePopups();
    void Hide(const std::string& popupName);

    bool BoolValueCondtion() const override { return IsPopupOpen(); }
    bool IsPopupOpen() const { return !activePopups.empty(); }
    std::string LastPopupName() const { return activePopups.empty() ? std::string() : activePopups.back(); }
    UIPopup* FindPopup(const std::string& popupName) const;

private:
    void Show(const std::string& popupName, const std::any& param);
    bool Register(std::size_t index);
};
