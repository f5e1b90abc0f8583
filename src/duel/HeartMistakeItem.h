#pragma once
// One heart of a duel side's row. A lost heart breaks: it swells, shakes
// and fades to a pale shell that stays in its place, so the row never moves.
#include "engine/core/Component.h"
#include "engine/ui/Tween.h"

namespace engine {
class Image;
}

class HeartMistakeItem : public engine::Component {
public:
    static constexpr float BROKEN_ALPHA = 0.22f;
    static constexpr float BREAK_SECONDS = 0.35f;

    engine::Image* heartImage = nullptr;

    // The animation "heart_break".
    void PlayBreak();
    void ShowWhole();
    bool IsBroken() const { return broken; }

private:
    void KillTweens();
    engine::Tween swell;
    engine::Tween shake;
    engine::Tween fade;
    bool broken = false;
};
