#pragma once
// A side's score bar: the fill grows toward the duel's target and the label
// shows the score. A target of 0 (no board yet) keeps the bar empty and
// divides nothing.
#include "engine/core/Component.h"
#include "engine/ui/Tween.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class DuelScoreBar : public engine::Component {
public:
    static constexpr float FILL_SECONDS = 0.25f;

    engine::Image* progressImage = nullptr;  // a filled image
    engine::Label* progressInfo = nullptr;   // optional

    void SetProgressImmediate(int total, int current);
    void SetProgressAnimation(int total, int current);
    float Fraction() const { return fraction; }

    static float FractionOf(int total, int current);

private:
    void ShowNumber(int current);
    engine::Tween fill;
    float fraction = 0.0f;
};
