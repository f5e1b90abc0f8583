#pragma once
// The hint's light: a soft accent disc over the cell that swells and fades,
// after which the board writes the solution digit.
#include <functional>

#include "engine/ui/TweenAnimation.h"

namespace engine {
class Image;
}

class HintEffectAnimation : public engine::TweenAnimation {
public:
    static constexpr float SECONDS = 0.35f;
    engine::Image* glow = nullptr;

    HintEffectAnimation() { animDuration = SECONDS; }
    void Play(std::function<void()> callBack) override;
};
