#pragma once
// A bar filled to current / total, with an optional "current/total" label.
// SetProgressAnimation tweens the fill and then calls back with the value it
// reached; a bar without a fill image sets itself at once.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Tween.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

class UIProgressBar : public engine::Component {
public:
    static constexpr float FILL_SECONDS = 0.45f;

    bool convertProgressInfoToInt = true;
    bool showOnlyCurrentProgress = false;
    engine::Label* progressInfo = nullptr;
    engine::Image* progressImage = nullptr;
    bool fillAmountAnimation = true;
    float perCent = 0.0f;
    float totalAmount = 0.0f;
    float currentAmount = 0.0f;
    float currentFillAmount = 0.0f;

    // A rounded track with its fill, the bar on the track's object.
    static UIProgressBar& Build(engine::SceneObject& parent, std::string name, float x, float y, float width,
                                float height, std::string_view trackRole, std::string_view fillRole);

    void SetProgressImmediate(float total, float current);
    void SetProgressImmediate(float total) { SetProgressImmediate(total, 0.0f); }
    void SetProgressAnimation(float total, float current, std::function<void(float)> callback);

    // "current/total" (or only the current value), whole numbers when asked.
    std::string InfoText() const;

private:
    static float Ratio(float total, float current);
    void ShowInfo();
    engine::Tween fill;
};
