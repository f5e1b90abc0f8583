#pragma once
// A watch-ad button: not usable again for half a second after a tap, so one
// tap never starts two videos. It stays usable while no video is available,
// so that a tap can tell the player why nothing happens.
#include "engine/core/Component.h"

namespace engine {
class Button;
}

class ButtonWatchAds : public engine::Component {
public:
    static constexpr float DELAY_READY = 0.5f;

    engine::Button* button = nullptr;

    // Bound first on the button's click.
    void OnClicked();
    bool IsReady() const { return ready; }

private:
    bool ready = true;
};
