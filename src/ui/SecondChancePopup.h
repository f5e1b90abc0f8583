#pragma once
// The popup that opens when a game reaches its mistake limit while second
// chances are left: the mistakes made, a way to play on with one mistake
// taken back, and a way to give the game up.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"
#include "ui/NavigationRefs.h"

namespace engine {
class Label;
}
class UIPopup;

class SecondChancePopup : public engine::Component {
public:
    // Words of the message "<lost> <count> <mistakes>" the mistake counter writes.
    static constexpr const char* LOST_GAME_KEY = "second_chance_lost";
    static constexpr const char* MISTAKES_KEY = "second_chance_mistakes";

    UIPopup* popup = nullptr;
    engine::Label* infoText = nullptr;
    // Bound by the scene: the mistake counter's second chance, and losing the game.
    engine::SceneHook<> onSecondChanceAccepted;
    engine::SceneHook<> onSecondChanceDeclined;
    // What a second chance costs: given, Accept asks it and plays on only when
    // it calls `proceed` (a rewarded video watched to its end); until then
    // the popup stays open. Without one the second chance is free.
    std::function<void(std::function<void()> proceed)> acceptGate;

    // Under nav.popupsRoot as ConstValue::POPUP_SECOND_CHANCE.
    static SecondChancePopup& Build(const NavigationRefs& nav);

    // Opens with the counter's message ("Mistakes: 3 — limit reached").
    void Open(const std::string& secondChanceInfoText);
    void Accept();
    void Decline();

private:
    void PlayOn();
    void Close();
    NavigationRefs nav;
};
