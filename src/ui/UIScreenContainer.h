#pragma once
// Switches between full-size screens by id. One screen is current; a screen
// can also be shown over it without hiding it. There is no history: going
// back is whatever the current screen's back binding does.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class UIScreen;

class UIScreenContainer : public engine::Component {
public:
    using Callback = std::function<void()>;

    bool displayLogger = false;
    std::string startScreenId = "main";
    std::vector<UIScreen*> allScreens;

    // Process-wide: the back key and the game header listen across scenes.
    static engine::Event<UIScreen*>& OpenUIScreenListeners();
    static engine::Event<UIScreen*>& CloseUIScreenListeners();

    void Start() override;

    void Show(const std::string& screenId);
    void Show(const std::string& screenId, Callback showScreenCallBack, Callback hideScreenCallBack);
    void OnShowScreenOnly(const std::string& screenId);
    void OnHideScreenOnly(const std::string& screenId);

    std::string CurrentScreenId() const;
    UIScreen* CurrentScreen() const { return currentScreen; }
    UIScreen* FindScreen(std::string_view screenId) const;

private:
    UIScreen* FindOrLog(const std::string& screenId) const;
    UIScreen* currentScreen = nullptr;
};
