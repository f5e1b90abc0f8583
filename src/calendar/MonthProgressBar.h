#pragma once
// The month's progress: a bar of won days out of the month's days, and a
// gift box standing on the bar at each milestone. A reached gift is lit in
// the accent with a check; the others wait in grey. The bar can fill in one
// step or animate a newly won day.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Tween.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

class MonthProgressBar : public engine::Component {
public:
    struct Gift {
        engine::SceneObject* object = nullptr;  // centred on its place along the bar
        engine::SceneObject* disc = nullptr;
        engine::SceneObject* icon = nullptr;
        engine::SceneObject* check = nullptr;
        engine::Label* thresholdText = nullptr;
    };
    static constexpr float ANIMATION_SECONDS = 0.45f;

    engine::Image* fill = nullptr;
    engine::Label* countText = nullptr;
    float barWidth = 0.0f;
    std::vector<Gift> gifts;  // made by the builder; as many as can be configured

    // Shows `current` of `total` at once, with a gift at each threshold.
    void SetProgress(int current, int total, const std::vector<int>& thresholds);
    // Fills from the shown count to `to`, then calls `done`.
    void AnimateTo(int to, std::function<void()> done);
    // The gift at that index lights up with a bounce, then `done`.
    void PlayGiftAnimation(int index, std::function<void()> done);

    int Current() const { return current; }
    int Total() const { return total; }
    // Gifts shown (one per threshold) and whether each is reached.
    int GiftsShown() const { return static_cast<int>(thresholds.size()); }
    bool IsGiftReached(int index) const;

private:
    void ShowCount(float value);
    void ShowGift(int index, bool reached);
    int current = 0;
    int total = 0;
    std::vector<int> thresholds;
    engine::Tween fillTween;
    engine::Tween giftTween;
};
