#pragma once
// Our own full-screen "house" video: a short animated card for one of the
// game's modes with a countdown and a close button. It is what the local ad
// service shows (VideoAdsLocalMediation::presenter). Watched to the end it
// closes itself and reports true; closed early it reports false, and a
// rewarded video then gives nothing.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Tween.h"
#include "ui/NavigationRefs.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine
class UIProgressBar;

class VideoAdsHouseCard : public engine::Component {
public:
    static constexpr float SECONDS = 5.0f;
    using Finished = std::function<void(bool watchedToEnd)>;

    engine::Label* countdownText = nullptr;
    engine::Label* titleText = nullptr;
    engine::Label* taglineText = nullptr;
    engine::SceneObject* iconDisc = nullptr;
    engine::SceneObject* modeIcon = nullptr;
    UIProgressBar* progress = nullptr;

    static VideoAdsHouseCard& Build(const NavigationRefs& nav);

    // Shows the next mode's card; `finished` runs once when it ends.
    void Present(bool rewarded, Finished finished);
    void CloseEarly();
    bool IsShowing() const { return static_cast<bool>(pending); }
    float SecondsLeft() const { return secondsLeft; }

    void Update(float deltaTime) override;

private:
    void ShowMode(int index);
    void ShowCountdown(int seconds);
    void End(bool watchedToEnd);
    NavigationRefs nav;
    Finished pending;
    float secondsLeft = 0.0f;
    int shownMode = -1;
    engine::Tween pulse;
};
